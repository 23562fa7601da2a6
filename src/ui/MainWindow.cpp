#include "MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

#include "Emblem.h"
#include "ExportCommands.h"
#include "LogView.h"
#include "QtMessages.h"
#include "RollsView.h"
#include "Widgets.h"
#include "career/SkillTables.h"

namespace halvard::ui {

namespace {

using state::ControlKind;

// Where a page's frame lies in the window; page controls are placed in window coordinates.
constexpr int kFrameLeft = 18;
constexpr int kFrameTop = 220;
constexpr int kFrameWidth = 566;
constexpr int kFrameHeight = 279;

enum Style : unsigned { kPlain = 0, kSmall = 1, kBold = 2, kRight = 4, kCentre = 8 };

QFont FontOf(unsigned style) {
  return (style & kSmall) ? SmallFont(style & kBold) : SystemFont(style & kBold);
}

Qt::Alignment AlignmentOf(unsigned style) {
  if (style & kRight) return Qt::AlignRight | Qt::AlignTop;
  if (style & kCentre) return Qt::AlignHCenter | Qt::AlignTop;
  return Qt::AlignLeft | Qt::AlignTop;
}

// The place of a control on the window: left and top in window coordinates, and a width where
// the text needs a box of its own (right-aligned or centred columns, run-time texts).
struct Spot {
  int x;
  int y;
  int width = 0;
  unsigned style = kPlain;
};

// The place and style of every control of the page panel, by name.
const std::unordered_map<std::string, Spot>& Spots() {
  static const std::unordered_map<std::string, Spot> spots = [] {
    std::unordered_map<std::string, Spot> s;
    const auto row = [&s](const std::string& group, int top, std::initializer_list<int> lefts,
                          unsigned style = kPlain) {
      int index = 0;
      for (int left : lefts) s[group + "[" + std::to_string(index++) + "]"] = {left, top, 0, style};
    };
    row("ServiceRadioButton", 252, {197, 314});
    s["ArmyStaticText"] = {197, 284, 0, kSmall};
    s["MarinesStaticText"] = {314, 284, 0, kSmall};

    for (const std::string prefix : {"MA", "NA"}) {
      row(prefix + "RadioButton", 252, {38, 248, 469});
      const std::string college = prefix == "MA" ? "CollegeA" : "CollegeM";
      s[prefix + "StaticText1"] = {33, 284, 0, kSmall};
      s[prefix + "StaticText2"] = {97, 284, 32, kSmall | kRight};
      s[prefix + "StaticText3"] = {133, 284, 0, kSmall};
      s[college + "StaticText1"] = {244, 284, 0, kSmall};
      s[college + "StaticText2"] = {308, 284, 33, kSmall | kRight};
      s[college + "StaticText3"] = {345, 284, 0, kSmall};
      s[prefix + "CheckBox"] = {249, 360, 0, kSmall};
    }

    row("ArmRadioButton", 252, {40, 126, 212, 297, 382, 467});

    const int gaLefts[] = {60, 146, 232, 317, 402, 488};
    const char* gaNames[] = {"Art", "Cav", "Inf", "Mar", "Sup", "Com"};
    for (int i = 0; i < 6; ++i) {
      s[std::string("GT") + gaNames[i] + "StaticText"] = {gaLefts[i], 252, 0, kPlain};
      s[std::string("G") + gaNames[i] + "StaticText"] = {gaLefts[i], 275, 0, kSmall};
    }
    s["GAEduCheckBox"] = {104, 405, 0, kSmall};
    s["GAOffCheckBox"] = {271, 405, 0, kSmall};

    row("HonorsRadioButton", 252, {197, 314});
    row("XTRadioButton", 252, {88, 174, 260, 345, 430});

    row("ReenlistRadioButton", 252, {31, 471});
    s["ReenlistCheckBox"] = {31, 284};

    row("AideRadioButton", 252, {127, 226});
    s["AideRadioButton[2]"] = {127, 284};
    s["AideRadioButton[3]"] = {127, 316};
    s["AideRadioButton[4]"] = {275, 316};
    s["AideRadioButton[5]"] = {275, 284};
    s["AideRadioButton[6]"] = {429, 284};

    row("SkillRadioButton", 252, {53, 123, 193, 263, 333, 403, 473}, kSmall | kBold);
    const char* skillColumns[] = {"Arm", "Mar", "NCO", "Cmd", "Staff", "Shp"};
    for (int i = 0; i < 6; ++i) {
      s[std::string("Skill") + skillColumns[i] + "StaticText"] = {53 + 70 * i, 275, 0, kSmall};
    }
    s["SkillMOSStaticText"] = {474, 275, 110, kSmall};

    s["MusterTotalStaticText"] = {271, 252, 30, kBold};
    s["MusterCashStaticText"] = {458, 252, 30, kBold};
    row("MusterRadioButton", 283, {187, 324});
    s["MusterMStaticText"] = {207, 303, 0, kSmall};
    s["MusterCStaticText"] = {328, 303, 60, kSmall | kRight};
    s["MusterCheckbox"] = {187, 414, 0, kSmall};
    return s;
  }();
  return spots;
}

// The texts of the rule texts the rules enable and disable; the window owns their words.
const std::unordered_map<std::string, const char*>& RuleTexts() {
  static const std::unordered_map<std::string, const char*> texts = {
      {"ArmyStaticText", "Enlistment 5+\n\nDM +1 if Dex 6+\nDM +2 if End 5+"},
      {"MarinesStaticText", "Enlistment 9+\n\nDM +1 if Int 8+\nDM +2 if Str 8+"},
      {"MAStaticText1", "Admission\nSuccess\nEducation\nHonors"},
      {"MAStaticText2", "10+\n9+\n1D-3\n9+"},
      {"MAStaticText3", "DM +2 if Str 10+\nDM +2 if Edu 8+\nDM +1 if Int 9+\nDM +1 if Int 9+"},
      {"CollegeAStaticText1", "Admission\nSuccess\nROTC\nEducation\nHonors"},
      {"CollegeAStaticText2", "9+\n7+\n8+\n1D-2\n10+"},
      {"CollegeAStaticText3",
       "DM +2 if Edu 9+\nDM +2 if Int 8+\nDM +1 if Str 10+\nDM +1 if Int 9+\nDM +1 if Edu 10+"},
      {"NAStaticText1", "Admission\nSuccess\nEducation\nHonors"},
      {"NAStaticText2", "10+\n9+\n1D-3\n9+"},
      {"NAStaticText3", "DM +2 if Soc 10+\nDM +2 if Int 8+\nDM +1 if Int 9+\nDM +1 if Int 9+"},
      {"CollegeMStaticText1", "Admission\nSuccess\nROTC\nEducation\nHonors"},
      {"CollegeMStaticText2", "9+\n7+\n8+\n1D-2\n10+"},
      {"CollegeMStaticText3",
       "DM +2 if Edu 9+\nDM +2 if Int 8+\nDM +1 if Soc 10+\nDM +1 if Int 9+\nDM +1 if Edu 10+"},
      {"GTArtStaticText", "Artillery"},
      {"GTCavStaticText", "Cavalry"},
      {"GTInfStaticText", "Infantry"},
      {"GTMarStaticText", "Marine"},
      {"GTSupStaticText", "Support"},
      {"GTComStaticText", "Commando"},
      {"GArtStaticText", "\nCommand\nCommand\nCommand\nStaff\nStaff\nStaff\nSpecial\nSpecial"},
      {"GCavStaticText", "\nCommand\nCommand\nCommand\nCommand\nStaff\nStaff\nSpecial\nSpecial"},
      {"GInfStaticText", "\nCommand\nCommand\nCommand\nCommand\nStaff\nStaff\nSpecial\nSpecial"},
      {"GMarStaticText", "\nCommand\nCommand\nCommand\nCommand\nStaff\nStaff\nSpecial\nSpecial"},
      {"GSupStaticText", "\nCommand\nCommand\nStaff\nStaff\nStaff\nStaff\nSpecial\nSpecial"},
      {"GComStaticText", "\nCommand\nCommand\nCommand\nCommand\nCommand\nStaff\nSpecial\nSpecial"},
  };
  return texts;
}

// The page titles, in page order; the Assignment page has none.
constexpr const char* kTitles[] = {
    "Select Military Service",
    "Select Military Academy (Soc 6+), College (with or without ROTC), or Enlistment",
    "Select Naval Academy (Soc 8+), College (with or without ROTC), or Enlistment",
    "Select Arm of Service",
    "Select General Assignment Options (DMs)",
    "Select First Year Academy Honors Option",
    "",
    "Select Arm for Cross Training",
    "Select Reenlistment Option",
    "Select Next Assignment",
    "Select Skill Table",
    "Select Mustering Out Table",
    "Completed Character Generation Sequence",
};

// A label on a page frame, placed in window coordinates.
QLabel* PageLabel(QFrame* frame, const char* name, const QString& text, const Spot& spot) {
  QLabel* label = MakeLabel(frame, QString::fromLatin1(name), text, FontOf(spot.style),
                            AlignmentOf(spot.style));
  label->setTextFormat(Qt::PlainText);
  Place(label, spot.x - kFrameLeft, spot.y - kFrameTop, spot.width, 0, Anchor::kTop);
  return label;
}

// Whether a log line tells the outcome of a step that a user must not miss.
bool OfNote(const std::string& line) {
  const QString text = ToQString(line);
  return text.contains(QStringLiteral("failed"), Qt::CaseInsensitive) ||
         text.contains(QStringLiteral("denied"), Qt::CaseInsensitive) ||
         text.startsWith(QStringLiteral("Forced to")) ||
         text == QLatin1String("Retired due to age") ||
         text == QLatin1String("Character suffered death") ||
         text == QLatin1String("Press Roll to start over");
}

// A label as tall as its text: a text set at run time may have more lines than the first.
void FitHeight(QLabel* label) {
  label->resize(label->width(), label->sizeHint().height());
}

QLineEdit* ReadOnlyField(QWidget* parent, const char* name, const QString& accessibleName) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::ClickFocus);
  field->setAccessibleName(accessibleName);
  return field;
}

}  // namespace

MainWindow::MainWindow(state::Record& record, sequence::Controller& controller, QWidget* parent)
    : QMainWindow(parent), record_(record), controller_(controller) {
  setObjectName(QStringLiteral("Main"));
  setWindowTitle(QStringLiteral("Halvard"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);

  // The window is as large as its content, 600 x 518, and the log beside it when shown. On a
  // screen too small for that, the content scrolls in its view and the log narrows
  // (FitToScreen); where the whole fits, the view shows the content as it is, with no frame.
  auto* body = new QWidget(this);
  body->setObjectName(QStringLiteral("MainBody"));
  bodyLayout_ = new QHBoxLayout(body);
  bodyLayout_->setContentsMargins(0, 0, 0, 0);
  bodyLayout_->setSpacing(0);
  view_ = new QScrollArea(body);
  view_->setObjectName(QStringLiteral("MainContentView"));
  view_->setFrameShape(QFrame::NoFrame);
  // The view is no Tab stop of its own: the keys go to the controls in it.
  view_->setFocusPolicy(Qt::NoFocus);
  auto* central = new QWidget;
  central->setObjectName(QStringLiteral("MainContent"));
  central->setFixedSize(600, 518);
  view_->setWidget(central);
  view_->setFixedSize(central->size());
  bodyLayout_->addWidget(view_, 0, Qt::AlignTop);
  content_ = central;
  setCentralWidget(body);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // A control that takes the focus, by Tab or by a step, is scrolled into view.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && content_->isAncestorOf(now)) view_->ensureWidgetVisible(now);
  });

  BuildHeader(central);
  BuildPages(central);
  status_ = MakeLabel(central, QStringLiteral("StatusStaticText"), {}, SystemFont(),
                      Qt::AlignLeft | Qt::AlignVCenter);
  status_->setTextFormat(Qt::PlainText);
  Render();
}

void MainWindow::BuildHeader(QWidget* central) {
  const auto label = [central](const char* name, const char* text, int x, int y, int w) {
    QLabel* made = MakeLabel(central, QString::fromLatin1(name), QString::fromLatin1(text),
                             SystemFont(), Qt::AlignRight | Qt::AlignVCenter);
    Place(made, x, y, w, 20);
    return made;
  };

  QLabel* nameLabel = label("NameStaticText", "Character Name:", 14, 36, 112);
  name_ = new QLineEdit(central);
  name_->setObjectName(QStringLiteral("NameText"));
  name_->setAccessibleName(QStringLiteral("Character Name"));
  nameLabel->setBuddy(name_);
  Place(name_, 132, 35, 144, 22);
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Act([&] { controller_.NameText_Change(text.toStdString()); });
  });

  QLabel* tlLabel = label("HomeTLStaticText", "Home TL:", 284, 36, 70);
  homeTL_ = new QComboBox(central);
  homeTL_->setObjectName(QStringLiteral("HomeTLPopupMenu"));
  for (int level : state::HeaderFields::kHomeTechLevels) homeTL_->addItem(QString::number(level));
  homeTL_->setToolTip(QStringLiteral("Home World Tech Level"));
  homeTL_->setAccessibleName(QStringLiteral("Home World Tech Level"));
  tlLabel->setBuddy(homeTL_);
  Place(homeTL_, 360, 35, 62, 20);
  connect(homeTL_, &QComboBox::activated, this, [this](int index) {
    Act([&] { controller_.HomeTLPopupMenu_Change(state::HeaderFields::kHomeTechLevels[index]); });
  });

  auto* sexBox = new QGroupBox(QStringLiteral("Sex"), central);
  sexBox->setObjectName(QStringLiteral("SexGroupBox"));
  sexBox->setGeometry(442, 12, 143, 56);
  for (int i = 0; i < 2; ++i) {
    sex_[i] = new QRadioButton(ToQString(state::HeaderFields::kSexes[i]), sexBox);
    sex_[i]->setObjectName(QStringLiteral("SexRadioButton[%1]").arg(i));
    Place(sex_[i], i == 0 ? 9 : 70, 25, 0, 20);
    connect(sex_[i], &QRadioButton::clicked, this,
            [this, i] { Act([&] { controller_.SexRadioButton_Action(i); }); });
  }

  for (const auto& [name, y] : {std::pair{"Line1", 83}, std::pair{"Line2", 145}}) {
    auto* line = new QFrame(central);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(19, y - 1, 566, 3);
  }

  label("UPPStaticText", "UPP:", 14, 102, 34);
  static constexpr const char* kHelpTags[] = {"Strength",     "Dexterity", "Endurance",
                                              "Intelligence", "Education", "Social Standing"};
  for (int i = 0; i < 6; ++i) {
    upp_[i] = ReadOnlyField(central, state::HeaderFields::kUppFieldNames[i].data(),
                            QString::fromLatin1(kHelpTags[i]));
    upp_[i]->setToolTip(QString::fromLatin1(kHelpTags[i]));
    upp_[i]->setAlignment(Qt::AlignCenter);
    Place(upp_[i], 52 + 20 * i, 102, 18, 22);
  }
  label("NobilityStaticText", "Noble Title:", 180, 102, 88);
  nobility_ = ReadOnlyField(central, "NobilityText", QStringLiteral("Noble Title"));
  Place(nobility_, 274, 102, 100, 22);

  auto* roll = new QPushButton(QStringLiteral("Roll"), central);
  roll->setObjectName(QStringLiteral("UPPButton"));
  roll->setAccessibleName(QStringLiteral("Roll"));
  Place(roll, 510, 102, 74, 22);
  // A new roll throws away a finished character: it is offered for saving first.
  connect(roll, &QPushButton::clicked, this, [this] {
    if (controller_.FinishedAlive() && !MaybeKeepCharacter()) return;
    note_.clear();
    Act([&] { controller_.UPPButton_Action(); });
  });
  controls_["UPPButton"] = roll;
  roll_ = roll;

  // The career row: each label just before its field.
  label("AgeStaticText", "Age:", 19, 163, 30);
  age_ = ReadOnlyField(central, "AgeText", QStringLiteral("Age"));
  Place(age_, 52, 163, 26, 22);
  label("ServStaticText", "Service:", 84, 163, 54);
  service_ = ReadOnlyField(central, "ServiceText", QStringLiteral("Service"));
  Place(service_, 141, 163, 64, 22);
  label("ArmDisplayStaticText", "Arm:", 210, 163, 32);
  arm_ = ReadOnlyField(central, "ArmText", QStringLiteral("Arm"));
  Place(arm_, 245, 163, 80, 22);
  label("RankStaticText", "Rank:", 330, 163, 40);
  rank_ = ReadOnlyField(central, "RankText", QStringLiteral("Rank"));
  Place(rank_, 373, 163, 150, 22);
  label("TernStaticText", "Term:", 527, 163, 37);
  term_ = ReadOnlyField(central, "TermText", QStringLiteral("Term"));
  term_->setAlignment(Qt::AlignCenter);
  Place(term_, 567, 163, 18, 22);

  for (QLineEdit* field : {name_, nobility_, age_, service_, arm_, rank_, term_}) {
    controls_[field->objectName().toStdString()] = field;
  }
  for (QLineEdit* field : upp_) controls_[field->objectName().toStdString()] = field;
  controls_["HomeTLPopupMenu"] = homeTL_;
  for (QRadioButton* option : sex_) controls_[option->objectName().toStdString()] = option;
}

void MainWindow::BuildPages(QWidget* central) {
  stack_ = new QStackedWidget(central);
  stack_->setObjectName(QStringLiteral("PagePanel1"));
  stack_->setGeometry(10, 211, 580, 297);
  for (int page = 0; page < 13; ++page) {
    auto* holder = new QWidget(stack_);
    holder->setObjectName(QStringLiteral("%1Page").arg(ToQString(state::kPageNames[page])));
    auto* frame = new QFrame(holder);
    frame->setObjectName(QStringLiteral("%1Panel").arg(ToQString(state::kPageNames[page])));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(kFrameLeft - 10, kFrameTop - 211, kFrameWidth, kFrameHeight);
    frames_[page] = frame;
    stack_->addWidget(holder);
  }
}

void MainWindow::BuildPage(int page) {
  if (built_[page]) return;
  built_[page] = true;
  QFrame* frame = frames_[page];
  if (*kTitles[page] != '\0') {
    QLabel* title =
        MakeLabel(frame, QStringLiteral("%1Title").arg(frame->parentWidget()->objectName()),
                  QString::fromLatin1(kTitles[page]), SystemFont(), Qt::AlignCenter);
    Place(title, 4, 8, kFrameWidth - 8, 0);
  }

  // Every control the rules know on this page, made from the panel's own list.
  for (const state::NamedControl& named : record_.panel.All()) {
    if (named.page == page) BuildPanelControl(named);
  }

  // The texts of the page that never change.
  switch (page) {
    case state::kGAPage:
      PageLabel(frame, "GARollStaticText", QStringLiteral("Roll\n0\n1\n2\n3\n4\n5\n6\n7"),
                {26, 275, 24, kSmall | kBold | kCentre});
      break;
    case state::kHonorsPage:
      PageLabel(frame, "HonorsStaticText1",
                QStringLiteral("Skills on 4+\n\nAdministration\nCombat Engineering\nComputer"),
                {197, 284, 0, kSmall});
      PageLabel(frame, "HonorsStaticText2",
                QStringLiteral("Skills on 5+\n\nBlade Combat\nBrawling\nDemolition\nGun "
                               "Combat\nInstruction\nRecon\nSurvival\nVacc Suit"),
                {314, 284, 0, kSmall});
      break;
    case state::kAidePage:
      for (const auto& [name, text, y] : {std::tuple{"AideUnitStaticText", "Unit:", 252},
                                          std::tuple{"AideSpecialStaticText", "Special:", 284}}) {
        QLabel* made = MakeLabel(frame, QString::fromLatin1(name), QString::fromLatin1(text),
                                 SystemFont(), Qt::AlignRight | Qt::AlignVCenter);
        Place(made, 60 - kFrameLeft, y - kFrameTop, 63, 20);
      }
      break;
    case state::kSkillPage: {
      // The table columns say what a roll on each table gives: they are read from the rules
      // data the roll reads.
      for (const auto& [column, category] :
           {std::pair{"SkillArmStaticText", "Army"}, std::pair{"SkillMarStaticText", "Marine"},
            std::pair{"SkillNCOStaticText", "NCO"}, std::pair{"SkillCmdStaticText", "Command"},
            std::pair{"SkillStaffStaticText", "Staff"},
            std::pair{"SkillShpStaticText", "Shipboard"}}) {
        auto* label = static_cast<QLabel*>(controls_.at(column));
        label->setText(ToQString(career::SkillTableColumn(record_, category)));
        label->adjustSize();
      }
      QLabel* skillRoll =
          PageLabel(frame, "SkillRollStaticText",
                    QStringLiteral("Roll\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n\nDM:"),
                    {22, 275, 28, kSmall | kBold | kCentre});
      // The three lines of modifiers, their colons lined up, beside the roll column's "DM:".
      QLabel* dms = MakeLabel(frame, QStringLiteral("SkillDMStaticText1"), {}, SmallFont(),
                              Qt::AlignLeft | Qt::AlignTop);
      dms->setTextFormat(Qt::RichText);
      dms->setText(QStringLiteral(
          "<table cellspacing=0 cellpadding=0>"
          "<tr><td align=right>Army and Marine:&nbsp;</td>"
          "<td>+1 Junior Officer, +2 Field Grade Officer, +3 General Officer</td></tr>"
          "<tr><td align=right>NCO:&nbsp;</td>"
          "<td>+1 Sgt, +2 Gun Sgt, +3 Lead Sgt, +4 1st Sgt, +5 Sgt Major</td></tr>"
          "<tr><td align=right>Command and Staff:&nbsp;</td>"
          "<td>+1 Field Grade Officer, +2 General Officer</td></tr></table>"));
      // The roll column's fourteenth line is "DM:".
      const int dmTop = skillRoll->y() + skillRoll->height() * 13 / 14;
      Place(dms, 54 - kFrameLeft, dmTop, 0, 0, Anchor::kTop);
      break;
    }
    case state::kMusterPage:
      for (const auto& [name, text, right] :
           {std::tuple{"MusterTotalLabel", "Total Rolls Remaining:", 267},
            std::tuple{"MusterCashLabel", "Cash Rolls Remaining:", 454}}) {
        QLabel* made = MakeLabel(frame, QString::fromLatin1(name), QString::fromLatin1(text),
                                 SystemFont(), Qt::AlignRight | Qt::AlignTop);
        const int width = made->sizeHint().width();
        Place(made, right - width - kFrameLeft, 252 - kFrameTop, width, 0, Anchor::kTop);
      }
      PageLabel(frame, "MusterRollStaticText", QStringLiteral("Roll\n1\n2\n3\n4\n5\n6\n7\n\nDM:"),
                {154, 303, 28, kSmall | kBold | kCentre});
      // The second modifier under the first: side by side they are wider than the page.
      PageLabel(frame, "MusterDMStaticText",
                QStringLiteral("+1 DM if character has Gambling skill"), {206, 436, 0, kSmall});
      break;
    case state::kFinalPage: {
      // The emblem itself is loaded when the page is shown (Render).
      auto* logo = new QLabel(frame);
      logo->setObjectName(QStringLiteral("ArmyLogo"));
      logo->setAlignment(Qt::AlignCenter);
      logo_ = logo;
      logo->setGeometry(267 - kFrameLeft, 327 - kFrameTop, 64, 64);
      break;
    }
    default:
      break;
  }
}

void MainWindow::BuildRemainingPages() {
  for (int page = 0; page < 13; ++page) BuildPage(page);
}

void MainWindow::BuildNextPageLater() {
  QTimer::singleShot(0, this, [this] {
    const auto next = std::find(built_.begin(), built_.end(), false);
    if (next == built_.end()) return;
    BuildPage(static_cast<int>(next - built_.begin()));
    BuildNextPageLater();
  });
}

void MainWindow::BuildPanelControl(const state::NamedControl& named) {
  QFrame* frame = frames_[named.page];
  const QString name = ToQString(named.name);
  QWidget* made = nullptr;
  if (named.kind == ControlKind::kButton) {
    auto* button = new QPushButton(QStringLiteral("Continue"), frame);
    button->setObjectName(name);
    // The page's default button: Return presses it.
    button->setDefault(true);
    Place(button, 498 - kFrameLeft, 464 - kFrameTop, 74, 24);
    connect(button, &QPushButton::clicked, this,
            [this, key = named.name] { Act([&] { controller_.Continue(key); }); });
    made = button;
  } else {
    const auto spot = Spots().find(named.name);
    if (spot == Spots().end()) throw std::logic_error("no place for " + named.name);
    const Spot& at = spot->second;
    if (named.kind == ControlKind::kOption || named.kind == ControlKind::kCheckBox) {
      QAbstractButton* button = nullptr;
      if (named.kind == ControlKind::kOption) {
        auto* option = new QRadioButton(ToQString(named.control.text), frame);
        // The rules decide which option is selected: the view only shows it. The group is one
        // Tab stop, and the arrow keys choose within it, as the desktop's own option groups do.
        option->setAutoExclusive(false);
        option->installEventFilter(this);
        button = option;
        connect(option, &QRadioButton::clicked, this,
                [this, group = named.group, index = named.index] {
                  Act([&] { controller_.ChooseOption(group, index); });
                });
      } else {
        button = new QCheckBox(ToQString(named.control.text), frame);
        connect(button, &QCheckBox::clicked, this, [this, key = named.name](bool on) {
          Act([&] { controller_.CheckBox_Change(key, on); });
        });
      }
      button->setObjectName(name);
      button->setFont(FontOf(at.style));
      Place(button, at.x - kFrameLeft, at.y - kFrameTop, at.width, 20);
      made = button;
    } else {
      const auto text = RuleTexts().find(named.name);
      const QString words = text != RuleTexts().end() ? QString::fromUtf8(text->second)
                                                      : ToQString(named.control.text);
      made = PageLabel(frame, named.name.c_str(), words, at);
    }
  }
  controls_[named.name] = made;
  ShowState(named, made);
}

void MainWindow::ShowState(const state::NamedControl& named, QWidget* widget) {
  widget->setEnabled(named.control.enabled);
  switch (named.kind) {
    case ControlKind::kOption:
    case ControlKind::kCheckBox: {
      auto* button = static_cast<QAbstractButton*>(widget);
      button->setChecked(named.control.selected);
      if (named.captionSet) button->setText(ToQString(named.control.text));
      break;
    }
    case ControlKind::kLabel: {
      auto* label = static_cast<QLabel*>(widget);
      if (label->text() != ToQString(named.control.text)) {
        label->setText(ToQString(named.control.text));
        FitHeight(label);
      }
      break;
    }
    default:
      break;
  }
}

void MainWindow::SetTabStops() {
  std::unordered_map<std::string, const state::NamedControl*> stops;
  for (const state::NamedControl& named : record_.panel.All()) {
    if (named.kind != ControlKind::kOption || !built_[named.page]) continue;
    const state::NamedControl*& stop = stops[named.group];
    const bool better =
        named.control.enabled && (stop == nullptr || !stop->control.enabled ||
                                  (named.control.selected && !stop->control.selected));
    if (stop == nullptr || better) stop = &named;
  }
  for (const state::NamedControl& named : record_.panel.All()) {
    if (named.kind != ControlKind::kOption || !built_[named.page]) continue;
    controls_.at(named.name)
        ->setFocusPolicy(stops.at(named.group) == &named ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

bool MainWindow::ArrowToOption(const state::NamedControl& from, int step) {
  const state::PagePanel& panel = record_.panel;
  const int count = static_cast<int>(panel.Count(from.group));
  for (int i = 1; i < count; ++i) {
    const int index = ((from.index + step * i) % count + count) % count;
    if (!panel.Option(from.group, index).enabled) continue;
    Act([&] { controller_.ChooseOption(from.group, index); });
    Control(from.group + "[" + std::to_string(index) + "]")->setFocus(Qt::TabFocusReason);
    return true;
  }
  return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int step = key == Qt::Key_Right || key == Qt::Key_Down ? 1
                     : key == Qt::Key_Left || key == Qt::Key_Up  ? -1
                                                                 : 0;
    if (step != 0) {
      const std::string name = watched->objectName().toStdString();
      for (const state::NamedControl& named : record_.panel.All()) {
        if (named.name == name && named.kind == ControlKind::kOption) {
          ArrowToOption(named, step);
          return true;
        }
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

QWidget* MainWindow::Control(const std::string& name) {
  auto found = controls_.find(name);
  if (found == controls_.end()) {
    // A page control is made with the rest of its page.
    for (const state::NamedControl& named : record_.panel.All()) {
      if (named.name == name) BuildPage(named.page);
    }
    found = controls_.find(name);
  }
  return found == controls_.end() ? nullptr : found->second;
}

QPushButton* MainWindow::CurrentContinue() {
  for (const state::NamedControl& named : record_.panel.All()) {
    if (named.kind == ControlKind::kButton && named.page == record_.panel.page) {
      return static_cast<QPushButton*>(Control(named.name));
    }
  }
  return nullptr;
}

void MainWindow::Act(const std::function<void()>& action) {
  const int pageBefore = record_.panel.page;
  const std::size_t addedBefore = record_.log.Added();
  const QPointer<QWidget> focusBefore = QApplication::focusWidget();
  try {
    action();
  } catch (const std::exception& e) {
    ShowUnexpectedError(this, QString::fromUtf8(e.what()));
  }
  // The status line tells what the step's lines of note say, until another page is shown. The
  // step's lines are the last it added, whether it kept the log or began it anew (a Roll); a
  // log read from a file holds none.
  const std::vector<store::LogLine>& lines = record_.log.Lines();
  const std::size_t added = std::min(record_.log.Added() - addedBefore, lines.size());
  QStringList notes;
  for (std::size_t i = lines.size() - added; i < lines.size(); ++i) {
    if (OfNote(lines[i].text)) notes << ToQString(lines[i].text);
  }
  if (!notes.isEmpty()) {
    note_ = notes.join(QStringLiteral(". ")) + QLatin1Char('.');
  } else if (record_.panel.page != pageBefore) {
    note_.clear();
  }
  Render();
  // A focused control that a step disables or hides would hand the focus on to the next in the
  // chain, the name field among them, where the next key typed would replace the name.
  const bool focusLost = focusBefore != nullptr && isAncestorOf(focusBefore) &&
                         (!focusBefore->isEnabled() || !focusBefore->isVisible());
  if (record_.panel.page != pageBefore || focusLost) FocusPage();
}

void MainWindow::FocusPage() {
  const state::PagePanel& panel = record_.panel;
  QWidget* target = nullptr;
  if (panel.PageShown()) {
    QWidget* firstOption = nullptr;
    for (const state::NamedControl& named : panel.All()) {
      if (named.page != panel.page || !named.control.enabled) continue;
      if (named.kind != ControlKind::kOption && named.kind != ControlKind::kCheckBox) continue;
      if (firstOption == nullptr) firstOption = Control(named.name);
      if (named.kind == ControlKind::kOption && named.control.selected) {
        target = Control(named.name);
        break;
      }
    }
    if (target == nullptr) target = firstOption;
    QPushButton* next = CurrentContinue();
    if (target == nullptr && next != nullptr && next->isEnabled()) target = next;
  }
  if (target == nullptr || !target->isVisible()) target = roll_;
  target->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::MaybeKeepCharacter() {
  if (!controller_.Unsaved()) return true;
  KeepAnswer answer = KeepAnswer::kCancel;
  if (askKeep_) {
    answer = askKeep_();
  } else {
    const std::string& name = record_.header.NameText;
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("Halvard"),
        name.empty()
            ? QStringLiteral("Save the character before it is closed?")
            : QStringLiteral("Save \u201c%1\u201d before it is closed?").arg(ToQString(name)),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setInformativeText(QStringLiteral("Changes since it was last saved will be lost."));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int pressed = box.exec();
    answer = pressed == QMessageBox::Save      ? KeepAnswer::kSave
             : pressed == QMessageBox::Discard ? KeepAnswer::kDiscard
                                               : KeepAnswer::kCancel;
  }
  switch (answer) {
    case KeepAnswer::kDiscard:
      return true;
    case KeepAnswer::kSave:
      // Goes on only when the file was written: a cancelled or failed save keeps the character.
      return save_ && save_();
    case KeepAnswer::kCancel:
      break;
  }
  return false;
}

void MainWindow::Render() {
  const state::HeaderFields& header = record_.header;
  if (name_->text().toStdString() != header.NameText) {
    // A name put in by the program (a file opened) shows from its start.
    name_->setText(ToQString(header.NameText));
    name_->setCursorPosition(0);
  }
  homeTL_->setCurrentText(QString::number(header.HomeTL));
  sex_[header.Sex == 1 ? 1 : 0]->setChecked(true);
  for (int i = 0; i < 6; ++i) upp_[i]->setText(ToQString(header.Upp[i]));
  nobility_->setText(ToQString(header.NobilityText));
  age_->setText(ToQString(header.AgeText));
  service_->setText(ToQString(header.ServiceText));
  arm_->setText(ToQString(header.ArmText));
  // The longest rank titles are shown in the small font rather than cut off.
  rank_->setFont(SystemFont());
  if (!TextFits(rank_, ToQString(header.RankText))) rank_->setFont(SmallFont());
  rank_->setText(ToQString(header.RankText));
  term_->setText(ToQString(header.TermText));

  const state::PagePanel& panel = record_.panel;
  BuildPage(panel.page);
  for (const state::NamedControl& named : panel.All()) {
    if (built_[named.page]) ShowState(named, controls_.at(named.name));
  }
  SetTabStops();
  if (panel.page == state::kFinalPage && logo_->pixmap().isNull()) {
    logo_->setPixmap(EmblemPicture());
  }
  stack_->setCurrentIndex(panel.page);
  frames_[state::kServicePage]->setVisible(panel.servicePageVisible);

  ShowStatus();

  // The log opens the first time it has something to show.
  if (log_ == nullptr && !record_.log.Lines().empty()) SetLogShown(true);
  if (log_ != nullptr) log_->Show(record_.log.Lines());
  if (rolls_ != nullptr) rolls_->Show(record_.rolls, HasCharacter(record_));
}

void MainWindow::ShowStatus() {
  const state::PagePanel& panel = record_.panel;
  QString text = note_;
  if (record_.log.Lines().empty()) {
    text = QStringLiteral("Press Roll to make a character.");
  } else if (panel.page == state::kFinalPage && controller_.FinishedAlive()) {
    text = QStringLiteral("Finished: save the character (Ctrl+S) or print it (Ctrl+P).");
  }
  // On the page's frame beside its Continue; on the panel itself while the frame is hidden.
  QFrame* frame = frames_[panel.page];
  QWidget* host = panel.PageShown() ? frame : frame->parentWidget();
  if (status_->parentWidget() != host) {
    status_->setParent(host);
    status_->show();
  }
  status_->setText(text);
  // Level with the Continue's lower half, below the Skill page's last line of modifiers.
  const QPoint at = QPoint(10, 468 - kFrameTop) + (panel.PageShown() ? QPoint() : frame->pos());
  Place(status_, at.x(), at.y(), 470, 20);
}

void MainWindow::EnsureLog() {
  if (log_ != nullptr) return;
  // Every page before the log, so that Tab reaches the page's controls before the log's.
  BuildRemainingPages();
  log_ = new LogView(centralWidget());
  // Next to the pages, before the rolls panel when that came first.
  bodyLayout_->insertWidget(1, log_, 0, Qt::AlignTop);
  log_->hide();
  log_->Show(record_.log.Lines());
  // The log's text is a Tab stop (to read it with the keys): it shows the focus by a frame in the
  // highlight colour, and a caret that the arrow keys move.
  QTextEdit* text = log_->textArea();
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text->setStyleSheet(QStringLiteral("QTextEdit:focus { border: 2px solid palette(highlight); }"));
  connect(log_, &LogView::Closed, this, [this] { emit LogShownChanged(false); });
}

bool MainWindow::FitToScreen() {
  const QScreen* shownOn = screen();
  if (shownOn == nullptr || fitting_) return false;
  fitting_ = true;
  const bool logShown = LogShown();
  const bool rollsShown = RollsShown();
  // The log and the rolls panel, each as wide as the other.
  const int panels = (logShown ? 1 : 0) + (rollsShown ? 1 : 0);
  // Besides the body the window holds its menu bar, and the desktop draws a frame around it.
  layout()->activate();
  const QSize chrome = size() - centralWidget()->size();
  const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
  const QSize room = shownOn->availableGeometry().size() - chrome - frame;
  const QSize natural = content_->size();
  const int bar = view_->verticalScrollBar()->sizeHint().width();

  // The view's size, the scroll bars it then shows, and the log's width: each bar takes room
  // from the other direction, so the sizes are settled in turns.
  int width = natural.width();
  int height = natural.height();
  int logWidth = 0;
  bool across = false;
  for (int turn = 0; turn < 2; ++turn) {
    height = std::min(natural.height() + (across ? bar : 0), room.height());
    const bool down = height - (across ? bar : 0) < natural.height();
    const int wanted = natural.width() + (down ? bar : 0);
    logWidth = panels > 0 ? std::clamp((room.width() - wanted) / panels, LogView::kNarrowestWidth,
                                       LogView::kNaturalWidth)
                          : 0;
    width = std::min(wanted, room.width() - logWidth * panels);
    across = width - (down ? bar : 0) < natural.width();
  }
  // Never smaller than a few lines of the content, however small the screen.
  constexpr int kLeast = 120;
  const QSize view(std::max(width, kLeast), std::max(height, kLeast));

  const QSize logSize(logShown || log_ == nullptr ? logWidth : log_->width(), view.height());
  const QSize rollsSize(rollsShown || rolls_ == nullptr ? logWidth : rolls_->width(),
                        view.height());
  const bool changed = view_->minimumSize() != view ||
                       (log_ != nullptr && log_->minimumSize() != logSize) ||
                       (rolls_ != nullptr && rolls_->minimumSize() != rollsSize);
  view_->setFixedSize(view);
  if (log_ != nullptr) log_->setFixedSize(logSize);
  if (rolls_ != nullptr) rolls_->setFixedSize(rollsSize);
  // The window takes the new size at once (and the log's, shown or hidden).
  bodyLayout_->invalidate();
  bodyLayout_->activate();
  layout()->invalidate();
  layout()->activate();
  fitting_ = false;
  return changed;
}

void MainWindow::WatchScreen() {
  QWindow* handle = windowHandle();
  if (handle == nullptr || screenWatched_) return;
  screenWatched_ = true;
  const auto refit = [this] {
    FitToScreen();
    KeepOnScreen();
  };
  const auto follow = [this, refit](QScreen* shownOn) {
    disconnect(areaWatch_);
    if (shownOn != nullptr) {
      areaWatch_ = connect(shownOn, &QScreen::availableGeometryChanged, this, refit);
    }
  };
  follow(handle->screen());
  // Moved onto another screen (dragged, say): sized for it, and moved only when that changed
  // its size, so as not to fight the drag.
  connect(handle, &QWindow::screenChanged, this, [this, follow](QScreen* shownOn) {
    follow(shownOn);
    if (FitToScreen()) KeepOnScreen();
  });
}

void MainWindow::KeepOnScreen() {
  const QScreen* shownOn = screen();
  if (shownOn == nullptr || !isVisible()) return;
  const QRect area = shownOn->availableGeometry();
  const QRect frame = frameGeometry();
  // Moved back in by the part that sticks out; a window larger than the area keeps its top
  // left corner in it.
  QPoint at = frame.topLeft();
  at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
  at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
  if (at != frame.topLeft()) move(at);
}

bool MainWindow::LogShown() const {
  return log_ != nullptr && log_->isVisibleTo(this);
}

void MainWindow::SetLogShown(bool shown) {
  if (shown) EnsureLog();
  if (log_ == nullptr) return;
  log_->setVisible(shown);
  // The window takes the log's width at once (as much as the screen leaves), and gives it back.
  FitToScreen();
  KeepOnScreen();
  emit LogShownChanged(shown);
}

bool MainWindow::RollsShown() const {
  return rolls_ != nullptr && rolls_->isVisibleTo(this);
}

void MainWindow::SetRollsShown(bool shown) {
  if (shown && rolls_ == nullptr) {
    // After every page and the log, so that Tab reaches them first.
    BuildRemainingPages();
    rolls_ = new RollsView(centralWidget());
    bodyLayout_->addWidget(rolls_, 0, Qt::AlignTop);
    rolls_->hide();
    connect(rolls_, &RollsView::Closed, this, [this] {
      FitToScreen();
      KeepOnScreen();
      emit RollsShownChanged(false);
    });
  }
  if (rolls_ == nullptr) return;
  if (shown) rolls_->Show(record_.rolls, HasCharacter(record_));
  rolls_->setVisible(shown);
  // Like the log, as wide as the screen leaves; the two share that room.
  FitToScreen();
  KeepOnScreen();
  emit RollsShownChanged(shown);
}

bool MainWindow::event(QEvent* event) {
  // The pages not yet shown are made in idle moments after the window is first on screen.
  if (event->type() == QEvent::Paint && !pagesScheduled_) {
    pagesScheduled_ = true;
    BuildNextPageLater();
  }
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::Show) {
    // Fitted to the screen it is shown on, and again whenever that screen or its area changes.
    WatchScreen();
    FitToScreen();
    KeepOnScreen();
  } else if (event->type() == QEvent::Move && isVisible()) {
    // The desktop's frame is known only once the window is on the screen.
    if (FitToScreen()) KeepOnScreen();
  }
  return handled;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Return on a focused button presses that button (the Roll button among them), as Space
    // does; anywhere else it presses the page's Continue.
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused != nullptr && isAncestorOf(focused) && focused->isEnabled()) {
      focused->click();
      return;
    }
    QPushButton* button = CurrentContinue();
    if (button != nullptr && button->isEnabled() && button->isVisible()) {
      button->click();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!MaybeKeepCharacter()) {
    event->ignore();
    return;
  }
  Act([&] { controller_.ResetData(); });
  QMainWindow::closeEvent(event);
  emit Closed();
}

}  // namespace halvard::ui
