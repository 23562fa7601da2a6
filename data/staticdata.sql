-- Halvard rules database.
--
-- Every dice table of the career rules lives here as rows; the program only ever
-- selects from these tables. halvard-mkdb runs this file into a fresh
-- Resources/staticdata.rsd at build time.
--
-- Readers walk a table in stored order and the first row whose keys match wins,
-- so each key (arm and roll, category and roll, ...) is written exactly once.
-- Names are compared ignoring letter case, but a skill only gains levels in one
-- row of the character's list when every table writes it the same way, so each
-- skill is spelt here exactly as its row in Skills spells it.

-- Skills known to the rules. Special names the cascade skill under which a skill
-- is offered for choice ('' = never offered by a choice); TLLow..TLHigh are the
-- home tech levels at which it is offered. Skills that are never offered by a
-- choice exist at every tech level, apart from the weapon-group members, whose
-- ranges tell when each weapon comes into service.
CREATE TABLE Skills (Name TEXT, Description TEXT, Special TEXT, TLLow INTEGER, TLHigh INTEGER);

-- The five cascade skills: a result naming one of them asks for a specific choice.
INSERT INTO Skills (Name, Description, Special, TLLow, TLHigh) VALUES
  ('Blade Combat', 'Training with hand-to-hand weapons. Whoever gains it chooses one specific blade weapon to learn.', '', 0, 15),
  ('FA Gunnery', 'Training with field artillery. Whoever gains it chooses one specific artillery weapon available at the home tech level.', '', 0, 15),
  ('Gun Combat', 'Training with personal firearms. Whoever gains it chooses one firearm or one group of related firearms available at the home tech level.', '', 0, 15),
  ('Heavy Weapons', 'Training with crew-served and support weapons. Whoever gains it chooses one specific heavy weapon available at the home tech level.', '', 0, 15),
  ('Vehicle', 'Training as a driver or pilot of military vehicles. Whoever gains it chooses one class of vehicle in service at the home tech level.', '', 0, 15);

-- Gun Combat choices. A weapon group brings all of its members at once; the
-- members themselves are not offered one by one (they come only with their group).
INSERT INTO Skills (Name, Description, Special, TLLow, TLHigh) VALUES
  ('Combat Rifleman', 'The infantry long-arm course: rifle, carbine, assault rifle, advanced combat rifle and gauss rifle, learned together.', 'Gun Combat', 5, 15),
  ('Pistol', 'The sidearm course: revolver and automatic pistol, learned together.', 'Gun Combat', 5, 15),
  ('Auto Weapons', 'The automatic fire course: light machine gun and automatic rifle, learned together.', 'Gun Combat', 6, 15),
  ('Submachinegun', 'Use of the submachinegun, a compact automatic weapon firing pistol ammunition. Favoured by vehicle crews and close-quarters troops.', 'Gun Combat', 6, 15),
  ('Zero-G Weapons', 'The low-recoil weapons course for fighting in vacuum and weightlessness: snub pistol and accelerator rifle, learned together. Open only to those trained in Zero-G Combat.', 'Gun Combat', 9, 15),
  ('Laser Weapons', 'The energy weapons course: laser carbine and laser rifle, learned together.', 'Gun Combat', 9, 15),
  ('High Energy Weapons', 'Use of man-portable plasma and fusion guns. These weapons need powered armour or a strong back to carry.', 'Gun Combat', 13, 15);

-- Members of the weapon groups.
INSERT INTO Skills (Name, Description, Special, TLLow, TLHigh) VALUES
  ('Rifle', 'Use of the bolt-action or semi-automatic rifle, the basic long arm of every army. Accurate at long range.', '', 5, 15),
  ('Carbine', 'Use of the carbine, a short and light rifle for troops who need their hands free for other work.', '', 5, 15),
  ('Assault Rifle', 'Use of the assault rifle, a selective-fire rifle firing an intermediate cartridge.', '', 7, 15),
  ('Advanced Combat Rifle', 'Use of the advanced combat rifle, an assault rifle with integral sights, sensors and grenade launcher.', '', 10, 15),
  ('Gauss Rifle', 'Use of the gauss rifle, which drives small darts with magnetic coils at very high velocity.', '', 12, 15),
  ('Revolver', 'Use of the revolver, a simple and reliable handgun with a rotating cylinder.', '', 4, 15),
  ('Automatic Pistol', 'Use of the self-loading pistol, the standard sidearm of officers and vehicle crews.', '', 5, 15),
  ('Light Machine Gun', 'Use of the light machine gun, the belt-fed automatic weapon of the infantry squad.', '', 6, 15),
  ('Automatic Rifle', 'Use of the automatic rifle, a heavy-barrelled rifle for sustained fire.', '', 6, 15),
  ('Laser Carbine', 'Use of the laser carbine, a light energy weapon powered by a belt pack.', '', 9, 15),
  ('Laser Rifle', 'Use of the laser rifle, a long-range energy weapon with no recoil and no ballistic drop.', '', 9, 15),
  ('Snub Pistol', 'Use of the snub pistol, a short-barrelled low-recoil handgun made for shipboard fighting.', '', 8, 15),
  ('Accelerator Rifle', 'Use of the accelerator rifle, whose rocket rounds leave the barrel slowly and speed up in flight, so it kicks little in zero-G.', '', 9, 15);

-- Blade Combat choices.
INSERT INTO Skills (Name, Description, Special, TLLow, TLHigh) VALUES
  ('Dagger', 'Fighting with a dagger or combat knife. Easily concealed and always at hand.', 'Blade Combat', 0, 15),
  ('Blade', 'Fighting with a heavy fighting knife or machete, the working blade of the field soldier.', 'Blade Combat', 0, 15),
  ('Foil', 'Fencing with the foil or rapier, a light thrusting sword of the duelling floor.', 'Blade Combat', 3, 15),
  ('Cutlass', 'Fighting with the cutlass, the short heavy sword carried by marines in boarding actions.', 'Blade Combat', 3, 15),
  ('Sword', 'Fighting with a one-handed military sword, still carried on parade by many officers.', 'Blade Combat', 1, 15),
  ('Broadsword', 'Fighting with the two-handed broadsword. Slow, but it cuts through light armour.', 'Blade Combat', 1, 15),
  ('Spear', 'Fighting with the spear, thrown or held. The oldest weapon of infantry.', 'Blade Combat', 0, 15),
  ('Halberd', 'Fighting with the halberd, an axe blade on a long shaft. Kept alive by ceremonial guards.', 'Blade Combat', 2, 15),
  ('Pike', 'Fighting with the pike, a very long spear used by troops in close formation.', 'Blade Combat', 2, 15),
  ('Cudgel', 'Fighting with a club, baton or riot stick. The weapon of crowd control.', 'Blade Combat', 0, 15),
  ('Bayonet', 'Fighting with a bayonet fixed to a rifle or carbine, the infantry''s last resort.', 'Blade Combat', 4, 15);

-- Vehicle choices: ground vehicles give way to grav vehicles at the highest tech levels.
INSERT INTO Skills (Name, Description, Special, TLLow, TLHigh) VALUES
  ('Wheeled Vehicle', 'Driving wheeled vehicles, from light utility trucks to armoured cars.', 'Vehicle', 5, 13),
  ('Tracked Vehicle', 'Driving tracked vehicles: tanks, armoured personnel carriers and engineer vehicles.', 'Vehicle', 6, 13),
  ('Grav Vehicle', 'Piloting vehicles held up by anti-gravity, from air/rafts to grav tanks.', 'Vehicle', 9, 15);

-- Heavy Weapons choices.
INSERT INTO Skills (Name, Description, Special, TLLow, TLHigh) VALUES
  ('Grenade Launcher', 'Use of grenade launchers, from single-shot launchers to automatic belt-fed ones.', 'Heavy Weapons', 6, 15),
  ('Mortar', 'Use of the mortar, a short tube that lobs bombs at targets out of sight behind cover.', 'Heavy Weapons', 5, 13),
  ('Auto Cannon', 'Use of the auto cannon, a rapid-fire gun of 20 to 40 millimetres mounted on vehicles or tripods.', 'Heavy Weapons', 6, 15),
  ('Light Assault Gun', 'Use of the light assault gun, a recoilless gun firing high-explosive shells against bunkers and vehicles.', 'Heavy Weapons', 8, 15),
  ('VRF Gauss Gun', 'Use of the very-rapid-fire gauss gun, which sprays thousands of darts a minute.', 'Heavy Weapons', 12, 15);

-- FA Gunnery choices.
INSERT INTO Skills (Name, Description, Special, TLLow, TLHigh) VALUES
  ('Howitzer', 'Laying and firing tube artillery against targets beyond the horizon.', 'FA Gunnery', 5, 13),
  ('Mass Driver', 'Operating the mass driver, which hurls heavy projectiles magnetically over great distances.', 'FA Gunnery', 10, 15),
  ('High Energy Artillery', 'Operating vehicle-mounted plasma and fusion guns used as direct-fire artillery.', 'FA Gunnery', 12, 15),
  ('Meson Accelerator', 'Operating the meson accelerator, whose particles pass through rock and armour and decay inside the target.', 'FA Gunnery', 15, 15);

-- Every other skill a table, school or assignment names.
INSERT INTO Skills (Name, Description, Special, TLLow, TLHigh) VALUES
  ('Administration', 'Running offices, records and supply. Smooths dealings with bureaucracies of every kind.', '', 0, 15),
  ('Brawling', 'Fighting with fists, feet and whatever comes to hand.', '', 0, 15),
  ('Bribery', 'Knowing whom to pay, how much, and how to offer it without giving offence.', '', 0, 15),
  ('Combat Engineering', 'Building and breaching field fortifications, bridges, obstacles and minefields under fire.', '', 0, 15),
  ('Communications', 'Operating and maintaining radios, field telephones and communication networks, and keeping them secure.', '', 0, 15),
  ('Computer', 'Using and programming computers, from fire-control systems to command databases.', '', 0, 15),
  ('Demolition', 'Handling explosives: setting charges to destroy bridges, buildings and equipment, and disarming them.', '', 0, 15),
  ('Electronics', 'Using, repairing and improvising electronic equipment such as sensors, power supplies and fire-control circuits.', '', 0, 15),
  ('Engineering', 'Operating and maintaining the drives and power plants of starships.', '', 0, 15),
  ('Forgery', 'Producing false documents, passes and identity papers good enough to pass inspection.', '', 0, 15),
  ('Forward Observer', 'Calling down artillery and air strikes on targets and correcting the fire by observation.', '', 0, 15),
  ('Gambling', 'Games of chance and skill, and judging when the odds are in one''s favour. A gambler makes more of a cash allowance.', '', 0, 15),
  ('Gunnery', 'Operating the turret weapons of starships and small craft: lasers, missiles and sandcasters.', '', 0, 15),
  ('Instruction', 'Teaching others a skill one already knows, in the classroom or in the field.', '', 0, 15),
  ('Interrogation', 'Questioning prisoners and informants to get accurate information from them.', '', 0, 15),
  ('Leader', 'Leading troops in combat and in peace: earning their trust and getting the best out of them.', '', 0, 15),
  ('Mechanical', 'Repairing and maintaining engines, weapons and machinery of every kind.', '', 0, 15),
  ('Medical', 'First aid, field surgery and the care of the sick and wounded.', '', 0, 15),
  ('Navigation', 'Plotting courses for starships and small craft, on the ground and between the stars.', '', 0, 15),
  ('Recon', 'Scouting ahead of a unit: moving unseen, reading the ground and spotting the enemy first.', '', 0, 15),
  ('Recruiting', 'Finding likely recruits and persuading them to enlist. Also useful for hiring any kind of help.', '', 0, 15),
  ('Ship''s Boat', 'Piloting interface craft, shuttles and assault landers between orbit and the ground.', '', 0, 15),
  ('Streetwise', 'Finding one''s way in the underworld of a city: contacts, black markets and who to avoid.', '', 0, 15),
  ('Survival', 'Living off the land in hostile environments: finding water, food and shelter, and keeping healthy.', '', 0, 15),
  ('Tactics', 'Planning and fighting engagements at the level of the squad, company and battalion.', '', 0, 15),
  ('Vacc Suit', 'Wearing and working in a vacuum suit or combat armour in vacuum and hostile atmospheres.', '', 0, 15),
  ('Zero-G Combat', 'Fighting in weightlessness without losing control. Required to learn the zero-G weapons.', '', 0, 15);

-- Military-specialty table of each arm, rolled on one die (+1 at home tech level
-- 12 and above, so roll 7 is the high-tech entry). Only the cascades FA Gunnery,
-- Gun Combat, Heavy Weapons and Vehicle ask for a choice when a specialty roll is
-- made in training, and no entry is a characteristic gain.
CREATE TABLE MOS (Arm TEXT, Roll INTEGER, Skill TEXT);
INSERT INTO MOS (Arm, Roll, Skill) VALUES
  ('Artillery', 1, 'FA Gunnery'),
  ('Artillery', 2, 'Forward Observer'),
  ('Artillery', 3, 'Vehicle'),
  ('Artillery', 4, 'FA Gunnery'),
  ('Artillery', 5, 'Communications'),
  ('Artillery', 6, 'Forward Observer'),
  ('Artillery', 7, 'Computer'),
  ('Cavalry', 1, 'Vehicle'),
  ('Cavalry', 2, 'Gun Combat'),
  ('Cavalry', 3, 'Heavy Weapons'),
  ('Cavalry', 4, 'Vehicle'),
  ('Cavalry', 5, 'Mechanical'),
  ('Cavalry', 6, 'Recon'),
  ('Cavalry', 7, 'Electronics'),
  ('Infantry', 1, 'Gun Combat'),
  ('Infantry', 2, 'Heavy Weapons'),
  ('Infantry', 3, 'Recon'),
  ('Infantry', 4, 'Gun Combat'),
  ('Infantry', 5, 'Survival'),
  ('Infantry', 6, 'Forward Observer'),
  ('Infantry', 7, 'Communications'),
  ('Marine', 1, 'Gun Combat'),
  ('Marine', 2, 'Vacc Suit'),
  ('Marine', 3, 'Heavy Weapons'),
  ('Marine', 4, 'Zero-G Combat'),
  ('Marine', 5, 'Gun Combat'),
  ('Marine', 6, 'Recon'),
  ('Marine', 7, 'Ship''s Boat'),
  ('Support', 1, 'Combat Engineering'),
  ('Support', 2, 'Mechanical'),
  ('Support', 3, 'Electronics'),
  ('Support', 4, 'Medical'),
  ('Support', 5, 'Communications'),
  ('Support', 6, 'Vehicle'),
  ('Support', 7, 'Computer'),
  ('Commando', 1, 'Gun Combat'),
  ('Commando', 2, 'Demolition'),
  ('Commando', 3, 'Recon'),
  ('Commando', 4, 'Survival'),
  ('Commando', 5, 'Brawling'),
  ('Commando', 6, 'Heavy Weapons'),
  ('Commando', 7, 'Vacc Suit');

-- Service and specialty skill tables, as the Skill page shows them. A "+" entry
-- raises the characteristic named by its 4th to 6th characters by one point.
-- The Staff table is awarded as plain skills by the officer schools, so it holds
-- neither cascades nor characteristic gains. A weapon group's name is no result:
-- the page's "Pistol" (Army 7) is the Gun Combat choice, which offers the Pistol
-- group among the other firearms.
CREATE TABLE SkillTable (Category TEXT, Roll INTEGER, Skill TEXT);
INSERT INTO SkillTable (Category, Roll, Skill) VALUES
  ('Army', 1, 'Brawling'),
  ('Army', 2, '+1 Str'),
  ('Army', 3, 'Gambling'),
  ('Army', 4, '+1 Dex'),
  ('Army', 5, '+1 End'),
  ('Army', 6, '+1 End'),
  ('Army', 7, 'Gun Combat'),
  ('Army', 8, '+1 Soc'),
  ('Army', 9, '+1 Soc'),
  ('Marine', 1, 'Brawling'),
  ('Marine', 2, 'Gambling'),
  ('Marine', 3, '+1 Str'),
  ('Marine', 4, '+1 Dex'),
  ('Marine', 5, '+1 End'),
  ('Marine', 6, 'Blade Combat'),
  ('Marine', 7, '+1 Edu'),
  ('Marine', 8, '+1 Soc'),
  ('Marine', 9, '+1 Soc'),
  ('NCO', 1, 'Heavy Weapons'),
  ('NCO', 2, 'Mechanical'),
  ('NCO', 3, 'Tactics'),
  ('NCO', 4, 'Heavy Weapons'),
  ('NCO', 5, 'Mechanical'),
  ('NCO', 6, 'Tactics'),
  ('NCO', 7, 'Leader'),
  ('NCO', 8, 'Leader'),
  ('NCO', 9, 'Administration'),
  ('NCO', 10, 'Instruction'),
  ('NCO', 11, 'Administration'),
  ('Command', 1, '+1 End'),
  ('Command', 2, 'Gun Combat'),
  ('Command', 3, 'Vehicle'),
  ('Command', 4, 'Heavy Weapons'),
  ('Command', 5, 'Leader'),
  ('Command', 6, 'Tactics'),
  ('Command', 7, 'Tactics'),
  ('Command', 8, 'Leader'),
  ('Staff', 1, 'Mechanical'),
  ('Staff', 2, 'Forward Observer'),
  ('Staff', 3, 'Computer'),
  ('Staff', 4, 'Electronics'),
  ('Staff', 5, 'Medical'),
  ('Staff', 6, 'Instruction'),
  ('Staff', 7, 'Administration'),
  ('Staff', 8, 'Administration'),
  ('Shipboard', 1, 'Forward Observer'),
  ('Shipboard', 2, 'Ship''s Boat'),
  ('Shipboard', 3, 'Gunnery'),
  ('Shipboard', 4, 'Vacc Suit'),
  ('Shipboard', 5, 'Gunnery'),
  ('Shipboard', 6, 'Vacc Suit');

-- General assignment of each arm, one die plus the page's modifier (0 to 7). The
-- General Assignment page prints this table as fixed text, so it must match it.
CREATE TABLE GATable (Arm TEXT, Roll INTEGER, Assignment TEXT);
INSERT INTO GATable (Arm, Roll, Assignment) VALUES
  ('Artillery', 0, 'Command'),
  ('Artillery', 1, 'Command'),
  ('Artillery', 2, 'Command'),
  ('Artillery', 3, 'Staff'),
  ('Artillery', 4, 'Staff'),
  ('Artillery', 5, 'Staff'),
  ('Artillery', 6, 'Special'),
  ('Artillery', 7, 'Special'),
  ('Cavalry', 0, 'Command'),
  ('Cavalry', 1, 'Command'),
  ('Cavalry', 2, 'Command'),
  ('Cavalry', 3, 'Command'),
  ('Cavalry', 4, 'Staff'),
  ('Cavalry', 5, 'Staff'),
  ('Cavalry', 6, 'Special'),
  ('Cavalry', 7, 'Special'),
  ('Infantry', 0, 'Command'),
  ('Infantry', 1, 'Command'),
  ('Infantry', 2, 'Command'),
  ('Infantry', 3, 'Command'),
  ('Infantry', 4, 'Staff'),
  ('Infantry', 5, 'Staff'),
  ('Infantry', 6, 'Special'),
  ('Infantry', 7, 'Special'),
  ('Marine', 0, 'Command'),
  ('Marine', 1, 'Command'),
  ('Marine', 2, 'Command'),
  ('Marine', 3, 'Command'),
  ('Marine', 4, 'Staff'),
  ('Marine', 5, 'Staff'),
  ('Marine', 6, 'Special'),
  ('Marine', 7, 'Special'),
  ('Support', 0, 'Command'),
  ('Support', 1, 'Command'),
  ('Support', 2, 'Staff'),
  ('Support', 3, 'Staff'),
  ('Support', 4, 'Staff'),
  ('Support', 5, 'Staff'),
  ('Support', 6, 'Special'),
  ('Support', 7, 'Special'),
  ('Commando', 0, 'Command'),
  ('Commando', 1, 'Command'),
  ('Commando', 2, 'Command'),
  ('Commando', 3, 'Command'),
  ('Commando', 4, 'Command'),
  ('Commando', 5, 'Staff'),
  ('Commando', 6, 'Special'),
  ('Commando', 7, 'Special');

-- Mission of a unit assignment, two dice. Counter Insurgency, Police Action and
-- Raid are the combat missions; Ships Troops opens the Shipboard skill table.
CREATE TABLE UATable (Arm TEXT, Roll INTEGER, Assignment TEXT);
INSERT INTO UATable (Arm, Roll, Assignment) VALUES
  ('Artillery', 2, 'Raid'),
  ('Artillery', 3, 'Counter Insurgency'),
  ('Artillery', 4, 'Police Action'),
  ('Artillery', 5, 'Peacekeeping'),
  ('Artillery', 6, 'Training'),
  ('Artillery', 7, 'Garrison'),
  ('Artillery', 8, 'Training'),
  ('Artillery', 9, 'Garrison'),
  ('Artillery', 10, 'Peacekeeping'),
  ('Artillery', 11, 'Police Action'),
  ('Artillery', 12, 'Counter Insurgency'),
  ('Cavalry', 2, 'Raid'),
  ('Cavalry', 3, 'Counter Insurgency'),
  ('Cavalry', 4, 'Police Action'),
  ('Cavalry', 5, 'Peacekeeping'),
  ('Cavalry', 6, 'Garrison'),
  ('Cavalry', 7, 'Training'),
  ('Cavalry', 8, 'Garrison'),
  ('Cavalry', 9, 'Police Action'),
  ('Cavalry', 10, 'Counter Insurgency'),
  ('Cavalry', 11, 'Peacekeeping'),
  ('Cavalry', 12, 'Raid'),
  ('Infantry', 2, 'Raid'),
  ('Infantry', 3, 'Counter Insurgency'),
  ('Infantry', 4, 'Police Action'),
  ('Infantry', 5, 'Counter Insurgency'),
  ('Infantry', 6, 'Garrison'),
  ('Infantry', 7, 'Training'),
  ('Infantry', 8, 'Peacekeeping'),
  ('Infantry', 9, 'Police Action'),
  ('Infantry', 10, 'Garrison'),
  ('Infantry', 11, 'Counter Insurgency'),
  ('Infantry', 12, 'Raid'),
  ('Marine', 2, 'Raid'),
  ('Marine', 3, 'Counter Insurgency'),
  ('Marine', 4, 'Police Action'),
  ('Marine', 5, 'Ships Troops'),
  ('Marine', 6, 'Ships Troops'),
  ('Marine', 7, 'Garrison'),
  ('Marine', 8, 'Training'),
  ('Marine', 9, 'Ships Troops'),
  ('Marine', 10, 'Police Action'),
  ('Marine', 11, 'Counter Insurgency'),
  ('Marine', 12, 'Raid'),
  ('Support', 2, 'Counter Insurgency'),
  ('Support', 3, 'Police Action'),
  ('Support', 4, 'Disaster Relief'),
  ('Support', 5, 'Peacekeeping'),
  ('Support', 6, 'Garrison'),
  ('Support', 7, 'Training'),
  ('Support', 8, 'Garrison'),
  ('Support', 9, 'Disaster Relief'),
  ('Support', 10, 'Peacekeeping'),
  ('Support', 11, 'Police Action'),
  ('Support', 12, 'Raid'),
  ('Commando', 2, 'Garrison'),
  ('Commando', 3, 'Training'),
  ('Commando', 4, 'Police Action'),
  ('Commando', 5, 'Raid'),
  ('Commando', 6, 'Counter Insurgency'),
  ('Commando', 7, 'Raid'),
  ('Commando', 8, 'Training'),
  ('Commando', 9, 'Counter Insurgency'),
  ('Commando', 10, 'Police Action'),
  ('Commando', 11, 'Raid'),
  ('Commando', 12, 'Peacekeeping');

-- Targets of a mission, one row per arm and mission that UATable can yield.
-- Survival: two dice (+1 with a specialty skill at level 2) below the target
-- kills, equal to it wounds.
CREATE TABLE Survival (Arm TEXT, Assignment TEXT, Roll INTEGER);
INSERT INTO Survival (Arm, Assignment, Roll) VALUES
  ('Artillery', 'Raid', 4),
  ('Artillery', 'Counter Insurgency', 3),
  ('Artillery', 'Police Action', 2),
  ('Artillery', 'Peacekeeping', 3),
  ('Artillery', 'Training', 3),
  ('Artillery', 'Garrison', 2),
  ('Cavalry', 'Raid', 4),
  ('Cavalry', 'Counter Insurgency', 4),
  ('Cavalry', 'Police Action', 3),
  ('Cavalry', 'Peacekeeping', 3),
  ('Cavalry', 'Garrison', 2),
  ('Cavalry', 'Training', 3),
  ('Infantry', 'Raid', 5),
  ('Infantry', 'Counter Insurgency', 4),
  ('Infantry', 'Police Action', 3),
  ('Infantry', 'Garrison', 2),
  ('Infantry', 'Training', 3),
  ('Infantry', 'Peacekeeping', 3),
  ('Marine', 'Raid', 5),
  ('Marine', 'Counter Insurgency', 4),
  ('Marine', 'Police Action', 3),
  ('Marine', 'Ships Troops', 3),
  ('Marine', 'Garrison', 2),
  ('Marine', 'Training', 3),
  ('Support', 'Counter Insurgency', 3),
  ('Support', 'Police Action', 2),
  ('Support', 'Disaster Relief', 3),
  ('Support', 'Peacekeeping', 3),
  ('Support', 'Garrison', 2),
  ('Support', 'Training', 3),
  ('Support', 'Raid', 4),
  ('Commando', 'Garrison', 2),
  ('Commando', 'Training', 3),
  ('Commando', 'Police Action', 2),
  ('Commando', 'Raid', 4),
  ('Commando', 'Counter Insurgency', 3),
  ('Commando', 'Peacekeeping', 3);

-- Decoration: two dice; the target wins the lowest grade, target+3 the middle
-- one and target+6 the highest. 0 means no decoration can be won.
CREATE TABLE Decoration (Arm TEXT, Assignment TEXT, Roll INTEGER);
INSERT INTO Decoration (Arm, Assignment, Roll) VALUES
  ('Artillery', 'Raid', 7),
  ('Artillery', 'Counter Insurgency', 9),
  ('Artillery', 'Police Action', 10),
  ('Artillery', 'Peacekeeping', 11),
  ('Artillery', 'Training', 0),
  ('Artillery', 'Garrison', 0),
  ('Cavalry', 'Raid', 6),
  ('Cavalry', 'Counter Insurgency', 8),
  ('Cavalry', 'Police Action', 9),
  ('Cavalry', 'Peacekeeping', 11),
  ('Cavalry', 'Garrison', 0),
  ('Cavalry', 'Training', 0),
  ('Infantry', 'Raid', 6),
  ('Infantry', 'Counter Insurgency', 8),
  ('Infantry', 'Police Action', 9),
  ('Infantry', 'Garrison', 0),
  ('Infantry', 'Training', 0),
  ('Infantry', 'Peacekeeping', 11),
  ('Marine', 'Raid', 6),
  ('Marine', 'Counter Insurgency', 8),
  ('Marine', 'Police Action', 9),
  ('Marine', 'Ships Troops', 10),
  ('Marine', 'Garrison', 0),
  ('Marine', 'Training', 0),
  ('Support', 'Counter Insurgency', 9),
  ('Support', 'Police Action', 10),
  ('Support', 'Disaster Relief', 10),
  ('Support', 'Peacekeeping', 11),
  ('Support', 'Garrison', 0),
  ('Support', 'Training', 0),
  ('Support', 'Raid', 7),
  ('Commando', 'Garrison', 0),
  ('Commando', 'Training', 0),
  ('Commando', 'Police Action', 8),
  ('Commando', 'Raid', 5),
  ('Commando', 'Counter Insurgency', 7),
  ('Commando', 'Peacekeeping', 11);

-- Promotion: two dice plus modifiers. A negative target means officers cannot be
-- promoted on that mission, while enlisted men roll against its absolute value.
CREATE TABLE Promotion (Arm TEXT, Assignment TEXT, Roll INTEGER);
INSERT INTO Promotion (Arm, Assignment, Roll) VALUES
  ('Artillery', 'Raid', 6),
  ('Artillery', 'Counter Insurgency', 6),
  ('Artillery', 'Police Action', 7),
  ('Artillery', 'Peacekeeping', 8),
  ('Artillery', 'Training', -8),
  ('Artillery', 'Garrison', -9),
  ('Cavalry', 'Raid', 6),
  ('Cavalry', 'Counter Insurgency', 6),
  ('Cavalry', 'Police Action', 7),
  ('Cavalry', 'Peacekeeping', 8),
  ('Cavalry', 'Garrison', -9),
  ('Cavalry', 'Training', -8),
  ('Infantry', 'Raid', 6),
  ('Infantry', 'Counter Insurgency', 6),
  ('Infantry', 'Police Action', 7),
  ('Infantry', 'Garrison', -9),
  ('Infantry', 'Training', -8),
  ('Infantry', 'Peacekeeping', 8),
  ('Marine', 'Raid', 6),
  ('Marine', 'Counter Insurgency', 6),
  ('Marine', 'Police Action', 7),
  ('Marine', 'Ships Troops', 7),
  ('Marine', 'Garrison', -9),
  ('Marine', 'Training', -8),
  ('Support', 'Counter Insurgency', 6),
  ('Support', 'Police Action', 7),
  ('Support', 'Disaster Relief', -7),
  ('Support', 'Peacekeeping', 8),
  ('Support', 'Garrison', -9),
  ('Support', 'Training', -8),
  ('Support', 'Raid', 6),
  ('Commando', 'Garrison', -9),
  ('Commando', 'Training', -8),
  ('Commando', 'Police Action', 6),
  ('Commando', 'Raid', 5),
  ('Commando', 'Counter Insurgency', 5),
  ('Commando', 'Peacekeeping', 8);

-- Extra skill roll: two dice; 0 means the mission gives no extra skill roll.
CREATE TABLE Skill (Arm TEXT, Assignment TEXT, Roll INTEGER);
INSERT INTO Skill (Arm, Assignment, Roll) VALUES
  ('Artillery', 'Raid', 0),
  ('Artillery', 'Counter Insurgency', 7),
  ('Artillery', 'Police Action', 7),
  ('Artillery', 'Peacekeeping', 8),
  ('Artillery', 'Training', 5),
  ('Artillery', 'Garrison', 7),
  ('Cavalry', 'Raid', 0),
  ('Cavalry', 'Counter Insurgency', 7),
  ('Cavalry', 'Police Action', 7),
  ('Cavalry', 'Peacekeeping', 8),
  ('Cavalry', 'Garrison', 7),
  ('Cavalry', 'Training', 5),
  ('Infantry', 'Raid', 0),
  ('Infantry', 'Counter Insurgency', 7),
  ('Infantry', 'Police Action', 7),
  ('Infantry', 'Garrison', 7),
  ('Infantry', 'Training', 5),
  ('Infantry', 'Peacekeeping', 8),
  ('Marine', 'Raid', 0),
  ('Marine', 'Counter Insurgency', 7),
  ('Marine', 'Police Action', 7),
  ('Marine', 'Ships Troops', 6),
  ('Marine', 'Garrison', 7),
  ('Marine', 'Training', 5),
  ('Support', 'Counter Insurgency', 7),
  ('Support', 'Police Action', 7),
  ('Support', 'Disaster Relief', 6),
  ('Support', 'Peacekeeping', 8),
  ('Support', 'Garrison', 7),
  ('Support', 'Training', 5),
  ('Support', 'Raid', 0),
  ('Commando', 'Garrison', 7),
  ('Commando', 'Training', 5),
  ('Commando', 'Police Action', 7),
  ('Commando', 'Raid', 0),
  ('Commando', 'Counter Insurgency', 7),
  ('Commando', 'Peacekeeping', 8);

-- Special assignments, one die. Enlisted men add 1 when fit (Army: Endurance 7+)
-- or educated (Marines: Education 7+), which is the only way to reach OCS.
-- Officers never draw OCS, which would commission them again at the lowest rank.
CREATE TABLE SATable (Rank TEXT, Roll INTEGER, Assignment TEXT);
INSERT INTO SATable (Rank, Roll, Assignment) VALUES
  ('Officer', 1, 'Cross Training'),
  ('Officer', 2, 'Commando School'),
  ('Officer', 3, 'Intelligence School'),
  ('Officer', 4, 'Command College'),
  ('Officer', 5, 'Staff College'),
  ('Officer', 6, 'Military Attache/Aide'),
  ('Enlisted', 1, 'Cross Training'),
  ('Enlisted', 2, 'Specialist School'),
  ('Enlisted', 3, 'Protected Forces Training'),
  ('Enlisted', 4, 'Commando School'),
  ('Enlisted', 5, 'Specialist School'),
  ('Enlisted', 6, 'Recruiting'),
  ('Enlisted', 7, 'OCS');

-- Mustering-out cash in credits, one die (+1 with Gambling).
CREATE TABLE Cash (Service TEXT, Roll INTEGER, Benefit INTEGER);
INSERT INTO Cash (Service, Roll, Benefit) VALUES
  ('Army', 1, 1000),
  ('Army', 2, 5000),
  ('Army', 3, 5000),
  ('Army', 4, 10000),
  ('Army', 5, 10000),
  ('Army', 6, 20000),
  ('Army', 7, 30000),
  ('Marines', 1, 2000),
  ('Marines', 2, 5000),
  ('Marines', 3, 5000),
  ('Marines', 4, 10000),
  ('Marines', 5, 20000),
  ('Marines', 6, 30000),
  ('Marines', 7, 40000);

-- Mustering-out material benefits, one die (+1 for a colonel or higher).
-- "+N Xxx" raises characteristic Xxx by N points (N is 1 or 2); "Blade" and
-- "Gun" let the character pick a weapon; anything else is kept under its name.
CREATE TABLE Material (Service TEXT, Roll INTEGER, Benefit TEXT);
INSERT INTO Material (Service, Roll, Benefit) VALUES
  ('Army', 1, 'Low Passage'),
  ('Army', 2, '+1 Int'),
  ('Army', 3, '+2 Edu'),
  ('Army', 4, 'Gun'),
  ('Army', 5, 'Vorlans'' Aid'),
  ('Army', 6, 'High Passage'),
  ('Army', 7, '+1 Soc'),
  ('Marines', 1, 'Low Passage'),
  ('Marines', 2, '+2 Int'),
  ('Marines', 3, '+1 Edu'),
  ('Marines', 4, 'Blade'),
  ('Marines', 5, 'Vorlans'' Aid'),
  ('Marines', 6, 'High Passage'),
  ('Marines', 7, '+2 Social');

-- Firearms offered by a Gun benefit. Skill is the weapon group the gun belongs
-- to (or the gun's own skill); raising the skill of a chosen gun raises that.
CREATE TABLE Guns (Gun TEXT, Skill TEXT, Description TEXT);
INSERT INTO Guns (Gun, Skill, Description) VALUES
  ('Rifle', 'Combat Rifleman', 'A 7 mm bolt-action rifle with a five-round magazine and a telescopic sight. Accurate to 800 metres.'),
  ('Carbine', 'Combat Rifleman', 'A short, light 5 mm rifle with a twenty-round magazine, issued to support troops and vehicle crews.'),
  ('Assault Rifle', 'Combat Rifleman', 'A 7 mm selective-fire rifle with a thirty-round magazine, the standard arm of the line infantry.'),
  ('Advanced Combat Rifle', 'Combat Rifleman', 'A 9 mm assault rifle firing discarding-sabot rounds, with an integral electronic sight and grenade launcher.'),
  ('Gauss Rifle', 'Combat Rifleman', 'A 4 mm gauss rifle firing needle darts in single shots or bursts from a forty-round magazine. Almost silent.'),
  ('Revolver', 'Pistol', 'A 9 mm six-shot revolver. Heavy, simple and very hard to jam.'),
  ('Automatic Pistol', 'Pistol', 'A 9 mm self-loading pistol with a fifteen-round magazine, the service sidearm.'),
  ('Laser Carbine', 'Laser Weapons', 'A light laser with a power pack worn on the belt. Good for fifty shots per charge.'),
  ('Laser Rifle', 'Laser Weapons', 'A long-barrelled laser with a back-pack power supply and a magnifying sight. Good for a hundred shots per charge.'),
  ('Snub Pistol', 'Zero-G Weapons', 'A 10 mm short-barrelled pistol firing low-velocity rounds that will not hole a ship''s hull.'),
  ('Accelerator Rifle', 'Zero-G Weapons', 'A 9 mm rifle firing small rockets that gain speed after leaving the barrel, so it has almost no recoil.'),
  ('Light Machine Gun', 'Auto Weapons', 'A 7 mm belt-fed machine gun on a bipod, carried by one soldier and fed by another.'),
  ('Automatic Rifle', 'Auto Weapons', 'A 7 mm rifle with a heavy barrel and bipod, firing long bursts from a forty-round magazine.'),
  ('Submachinegun', 'Submachinegun', 'A 9 mm compact automatic weapon with a folding stock and a thirty-round magazine.');

-- Noble titles by social standing (11 to 15, one row each, in order).
CREATE TABLE Nobility (Social INTEGER, Male TEXT, Female TEXT);
INSERT INTO Nobility (Social, Male, Female) VALUES
  (11, 'Knight', 'Dame'),
  (12, 'Baronet', 'Baronetess'),
  (13, 'Baron', 'Baroness'),
  (14, 'Viscount', 'Viscountess'),
  (15, 'Count', 'Countess');

-- Rank titles. The N-th row of a type, by Rank, is the title of rank N. Officers:
-- junior 1-3, field grade 4-6 (Major at 4, which Marines call Force Commander),
-- general officers 7-10. Enlisted: the five sergeant grades are ranks 5-9; rank
-- 10 is reached only by an enlisted attache's promotion.
CREATE TABLE Ranks (Type TEXT, Rank INTEGER, Title TEXT);
INSERT INTO Ranks (Type, Rank, Title) VALUES
  ('Officer', 1, 'Second Lieutenant'),
  ('Officer', 2, 'Lieutenant'),
  ('Officer', 3, 'Captain'),
  ('Officer', 4, 'Major'),
  ('Officer', 5, 'Lieutenant Colonel'),
  ('Officer', 6, 'Colonel'),
  ('Officer', 7, 'Brigadier General'),
  ('Officer', 8, 'Major General'),
  ('Officer', 9, 'Lieutenant General'),
  ('Officer', 10, 'General'),
  ('Enlisted', 1, 'Private'),
  ('Enlisted', 2, 'Private First Class'),
  ('Enlisted', 3, 'Lance Corporal'),
  ('Enlisted', 4, 'Corporal'),
  ('Enlisted', 5, 'Sergeant'),
  ('Enlisted', 6, 'Gunnery Sergeant'),
  ('Enlisted', 7, 'Lead Sergeant'),
  ('Enlisted', 8, 'First Sergeant'),
  ('Enlisted', 9, 'Sergeant Major'),
  ('Enlisted', 10, 'Command Sergeant Major');
