/*
 * Moves a character between the window's record and the character file. Saving gathers the header
 * texts, the store's flags and characteristics, four counted lists and the log into a
 * CharacterDocument, then serialises it and writes it atomically. Opening reads and checks the
 * whole file before touching the record, then resets the character and applies the document. Every
 * read or write of store values runs inside record.store.OneOperation, so one document is built or
 * applied as a single store operation. Failures reach the user as a beep and a message, not as an
 * exception. ReadCharacterFile and ApplyCharacterDocument split the same opening into checking and
 * filling for a program without a window.
 */
#include "FileModule.h"

#include <algorithm>
#include <climits>

#include "DocumentXml.h"
#include "FileIo.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::charfile {

namespace {

// The benefit name whose presence in the store makes BuildCharacterDocument write VAS_member as
// "Yes".
constexpr std::string_view kAidSociety = "Vorlans' Aid";
// The most characters of a value that a message quotes.
constexpr std::size_t kQuotedChars = 40;

// Takes each name from the rows Rows gives, keeping stored order, so entry i here and entry i of
// Numbers for the same list describe one row.
std::vector<std::string> Names(state::Record& record, const store::ListTable& list) {
  std::vector<std::string> names;
  for (store::ListRow& row : record.store.Rows(list)) names.push_back(std::move(row.name));
  return names;
}

std::vector<int> Numbers(state::Record& record, const store::ListTable& list) {
  std::vector<int> numbers;
  for (const store::ListRow& row : record.store.Rows(list)) numbers.push_back(row.count);
  return numbers;
}

// The count comes from its own call to Rows, separate from Names and Numbers, which is why Entries
// guards against the three readings disagreeing.
int Count(state::Record& record, const store::ListTable& list) {
  return static_cast<int>(record.store.Rows(list).size());
}

const char* YesNo(bool value) {
  return value ? "Yes" : "No";
}

bool IsYes(std::string_view text) {
  return store::SameText(text, "Yes");
}

// Store row names in the order of the document's upp digits: index 0 is Strength and index 5 is
// Social. Apply and UppDigits both rely on this order.
constexpr std::array<std::string_view, 6> kCharacteristicRows = {
    "Strength", "Dexterity", "Endurance", "Intelligence", "Education", "Social"};

// The officer's rank on the scale of 0 to 6; none for an officer's rank outside the scale.
std::optional<std::string> VorlanRankNumber(bool officer, int rank) {
  // Worked values: a non-officer gives "0" whatever the rank; rank 2 gives "1", rank 4 gives "3"
  // and rank 9 gives "6". An officer of rank 0 or 11 gives none, which leaves vorlan_rank_number
  // empty.
  if (!officer) return "0";
  if (rank == 1 || rank == 2) return "1";
  if (rank >= 3 && rank <= 6) return store::Decimal(rank - 1);
  if (rank >= 7 && rank <= 10) return "6";
  return std::nullopt;
}

// Entry i of each of the three readings of a list; a reading cut short by a store failure
// shortens the list rather than reading past its end.
std::vector<CountedEntry> Entries(int count, const std::vector<std::string>& names,
                                  const std::vector<int>& numbers) {
  std::vector<CountedEntry> entries;
  // Uses the shortest of the three readings, and a negative count counts as 0. For example, a
  // count of 3 with two names and three numbers yields two entries.
  const std::size_t n =
      std::min({static_cast<std::size_t>(std::max(count, 0)), names.size(), numbers.size()});
  for (std::size_t i = 0; i < n; ++i) entries.push_back({names[i], store::Decimal(numbers[i])});
  return entries;
}

// The eighth character of the text (a whole UTF-8 sequence), or the empty text.
std::string_view EighthCharacter(std::string_view text) {
  // Steps over seven characters, each a lead byte plus its continuation bytes (10xxxxxx). For
  // "A788899C", at reaches 7 and "C" is returned; a UWP of seven or fewer characters gives the
  // empty text, which unhx turns into 0.
  std::size_t at = 0;
  for (int i = 0; i < 7 && at < text.size(); ++i) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  if (at >= text.size()) return {};
  std::size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return text.substr(at, end - at);
}

// The closing sentence holds because DoOpen uses this text only for refusals made before
// resetCharacter runs.
std::string CannotOpen(const std::string& path, const std::string& why) {
  return "Cannot open the character file \"" + path + "\": " + why +
         ". The character on screen is unchanged.";
}

// Puts the document's values into the header and the store, rebuilds the lists and the log.
void Apply(state::Record& record, const CharacterDocument& d, int homeTL) {
  state::HeaderFields& header = record.header;
  header.NameText = d.name;
  header.NobilityText = d.noble_title;
  // Each digit goes into the header's Upp text and, read by unhx, into the store row of the same
  // index. A digit that is not a single hex character is stored as 0.
  for (std::size_t i = 0; i < d.upp.size(); ++i) {
    header.Upp[i] = d.upp[i];
    SetCharacteristic(record, kCharacteristicRows[i], unhx(d.upp[i]));
  }
  header.AgeText = d.age;
  // Int keeps only the leading whole number, so an age text of "34.5" stores 34 while the header
  // keeps the text as written.
  SetCharacteristic(record, "Age", Int(d.age));
  const bool college = IsYes(d.college_grad);
  SetFlag(record, "College", college);
  // Honors needs College, so a file with college_honors "Yes" but college_grad "No" stores no
  // honors.
  SetFlag(record, "Honors", college && IsYes(d.college_honors));
  SetCharacteristic(record, "Cash", Int(d.cash));
  const bool retired = IsYes(d.retired);
  SetFlag(record, "Retired", retired);
  // The Pension flag needs Retired, but the pension amount is stored whatever the flags say.
  SetFlag(record, "Pension", retired && IsYes(d.pension));
  SetCharacteristic(record, "Pension", Int(d.pension_amount));

  // homeTL is passed in rather than reread from d, so DoOpen stores the same value it checked.
  header.HomeTL = homeTL;

  header.ServiceText = d.service;
  header.ArmText = d.branch;
  header.TermText = d.terms;
  SetFlag(record, "Officer", IsYes(d.officer));
  header.RankText = d.rank;
  SetCharacteristic(record, "Rank", Int(d.rank_number));
  const bool academy = IsYes(d.academy_grad);
  SetFlag(record, "Academy", academy);
  // Academy honors only ever add to college honors.
  if (academy && IsYes(d.academy_honors)) SetFlag(record, "Honors", true);

  // Each count is added as that many single additions would add it, in one store operation: a
  // file's count cannot keep the program busy for long. The skill limit check that adding a
  // skill runs only writes to the log, which the file's log replaces below.
  for (const CountedEntry& entry : d.assignments)
    state::AddSA(record, entry.name, Int(entry.count));
  for (const CountedEntry& entry : d.awards) {
    state::AddDecoration(record, entry.name, Int(entry.count));
  }
  for (const CountedEntry& entry : d.skills) {
    // A skill whose level text gives 0, a negative number or no number is left out. The others go
    // straight into the skills list with the level as their count.
    if (const int level = Int(entry.count); level > 0) {
      record.store.AddToList(store::kSkillsList, entry.name, true, level);
    }
  }
  for (const CountedEntry& entry : d.possessions) {
    state::AddBenefit(record, entry.name, Int(entry.count));
  }

  record.log.SetText(d.creation_log);
}

// Serialises and writes the document; a failure is told to the user.
bool WriteCharacter(state::Record& record, const std::string& path,
                    const CharacterDocument& document) {
  // A serialising failure is turned into a failed write result, so both kinds of failure share the
  // one message path below.
  const auto text = WriteDocumentText(document);
  const auto written = text.ok() ? WriteFileAtomically(path, text.value())
                                 : store::Result<std::string>::Fail(text.error());
  if (written.ok()) return true;
  record.messages.Beep();
  record.messages.Show(
      "Cannot save the character to \"" + path + "\": " + written.error() +
      (FormerFileKept(written.error()) ? ". Any earlier file of that name is unchanged." : "."));
  return false;
}

}  // namespace

int SACount(state::Record& record) {
  return Count(record, store::kSpecialAssignmentsList);
}
std::vector<std::string> SANames(state::Record& record) {
  return Names(record, store::kSpecialAssignmentsList);
}
std::vector<int> SANumbers(state::Record& record) {
  return Numbers(record, store::kSpecialAssignmentsList);
}
int AwardCount(state::Record& record) {
  return Count(record, store::kDecorationsList);
}
std::vector<std::string> AwardNames(state::Record& record) {
  return Names(record, store::kDecorationsList);
}
std::vector<int> AwardNumbers(state::Record& record) {
  return Numbers(record, store::kDecorationsList);
}
int SkillCount(state::Record& record) {
  return Count(record, store::kSkillsList);
}
std::vector<std::string> SkillNames(state::Record& record) {
  return Names(record, store::kSkillsList);
}
std::vector<int> SkillNumbers(state::Record& record) {
  return Numbers(record, store::kSkillsList);
}
int PossessionCount(state::Record& record) {
  return Count(record, store::kBenefitsList);
}
std::vector<std::string> PossessionNames(state::Record& record) {
  return Names(record, store::kBenefitsList);
}
std::vector<int> PossessionNumbers(state::Record& record) {
  return Numbers(record, store::kBenefitsList);
}

int unhx(std::string_view text) {
  if (text.size() != 1) return 0;
  const char c = text[0];
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

int Int(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  // Digits are summed in long long and capped at INT_MAX + 1, so no run of digits can overflow.
  // "-2147483648" still reaches INT_MIN after negation, and "99999999999" caps at 2147483648 and
  // is then clamped to INT_MAX.
  long long value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = std::min(value * 10 + (text[at] - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) value = -value;
  return static_cast<int>(
      std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

int HomeTechLevel(const CharacterDocument& document) {
  // Only the eighth character counts: a UWP of "A788899C" gives 12, and one of "A788899" gives 0.
  return unhx(EighthCharacter(document.homeWorld.UWP));
}

std::array<std::string, 6> UppDigits(state::Record& record) {
  std::array<std::string, 6> digits;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    digits[i] = store::Hx(GetCharacteristic(record, kCharacteristicRows[i]));
  }
  return digits;
}

std::string DefaultFileName(const state::HeaderFields& header,
                            const std::array<std::string, 6>& upp) {
  std::string digits;
  for (const std::string& digit : upp) digits += digit;
  // A non-empty name is used alone, without the digits. With an empty name, the service "Army" and
  // the digits "889A7C", the base is "Army Character 889A7C".
  std::string base = !header.NameText.empty()      ? header.NameText
                     : !header.ServiceText.empty() ? header.ServiceText + " Character " + digits
                                                   : "Halvard Character " + digits;
  for (char& c : base) {
    const auto byte = static_cast<unsigned char>(c);
    // Replacement works byte by byte. The bytes of a multi-byte UTF-8 character are all 0x80 or
    // above, so they pass through unchanged.
    if (byte < 0x20 || byte == 0x7F ||
        std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
      c = '_';
    }
  }
  // A file name holds at most 255 bytes.
  return store::FirstBytes(base, 255 - kCharacterFileType.extension.size()) +
         std::string(kCharacterFileType.extension);
}

CharacterDocument BuildCharacterDocument(state::Record& record,
                                         const std::array<std::string, 6>& upp,
                                         const std::string& date) {
  const state::HeaderFields& header = record.header;
  CharacterDocument d;
  // "1" is the only schema that DoOpen and ReadCharacterFile accept.
  d.schema = "1";
  d.creation_date = date;
  // Both dates take the same value. ReadCharacter passes the kept creation date here when there is
  // one, so a re-export keeps it.
  d.modification_date = date;

  d.name = header.NameText;
  d.noble_title = header.NobilityText;
  d.upp = upp;
  d.age = header.AgeText;
  // The window keeps no apparent age, so the age text is written for both.
  d.apparent_age = header.AgeText;
  const bool college = GetFlag(record, "College");
  d.college_grad = YesNo(college);
  d.college_honors = YesNo(college && GetFlag(record, "Honors"));
  d.cash = store::Decimal(GetCharacteristic(record, "Cash"));
  d.retired = YesNo(GetFlag(record, "Retired"));
  d.pension = YesNo(GetFlag(record, "Pension"));
  d.pension_amount = store::Decimal(GetCharacteristic(record, "Pension"));
  d.VAS_member = YesNo(state::HasBenefit(record, kAidSociety));
  d.psionics_trained = "No";

  d.homeWorld.type = "Home";
  // The UWP carries only the tech level, as its eighth character after seven zeros, so
  // HomeTechLevel reads the level back from it.
  d.homeWorld.UWP = "0000000" + store::Hx(header.HomeTL);
  d.dischargeWorld.type = "Discharge";
  d.dischargeWorld.UWP = "00000000";

  d.service = header.ServiceText;
  d.branch = header.ArmText;
  d.terms = header.TermText;
  const bool officer = GetFlag(record, "Officer");
  d.officer = YesNo(officer);
  d.rank = header.RankText;
  const int rank = GetCharacteristic(record, "Rank");
  d.rank_number = store::Decimal(rank);
  // Derived from the officer flag and the stored rank, not from the header's rank text.
  d.vorlan_rank_number = VorlanRankNumber(officer, rank);
  const bool academy = GetFlag(record, "Academy");
  d.academy_grad = YesNo(academy);
  d.academy_honors = YesNo(academy && GetFlag(record, "Honors"));

  // Each list takes three store readings, and Entries cuts the result to the shortest of them.
  d.assignments = Entries(SACount(record), SANames(record), SANumbers(record));
  d.awards = Entries(AwardCount(record), AwardNames(record), AwardNumbers(record));
  d.skills = Entries(SkillCount(record), SkillNames(record), SkillNumbers(record));
  d.possessions =
      Entries(PossessionCount(record), PossessionNames(record), PossessionNumbers(record));

  d.creation_log = record.log.Text();
  return d;
}

bool SaveCharacterFile(state::Record& record, const std::string& path, const std::string& date) {
  CharacterDocument document;
  // The document is built in one store operation, and the file is written after that operation
  // ends.
  record.store.OneOperation(
      [&] { document = BuildCharacterDocument(record, UppDigits(record), date); });
  return WriteCharacter(record, path, document);
}

bool SaveCommand(state::Record& record, FileDialogs& dialogs, const store::Today& today) {
  // The date is fixed before the dialog opens, so the time spent choosing a path does not change
  // it.
  const std::string date = today.ShortDate();
  std::array<std::string, 6> upp;
  // The digits are read before the dialog so the suggested name can include them, and the same
  // digits go into the document afterwards.
  record.store.OneOperation([&] { upp = UppDigits(record); });
  const std::optional<std::string> path =
      dialogs.AskSavePath({"Save Character Data", DocumentsFolder(), kCharacterFileType,
                           DefaultFileName(record.header, upp)});
  // Cancelling the dialog writes nothing and reports false.
  if (!path) return false;
  CharacterDocument document;
  record.store.OneOperation([&] { document = BuildCharacterDocument(record, upp, date); });
  return WriteCharacter(record, *path, document);
}

// Why a file whose home world is below the lowest tech level the window offers is refused.
static std::string TechLevelTooLow(int homeTL) {
  return "its home world's tech level (" + store::Decimal(homeTL) +
         ") is below 7, the lowest the program offers";
}

bool DoOpen(state::Record& record, const std::string& path,
            const std::function<void()>& resetCharacter) {
  // Beeps, shows the CannotOpen message and reports false. It is used only before resetCharacter,
  // so each refusal leaves the record as it was.
  const auto refuse = [&](const std::string& why) {
    record.messages.Beep();
    record.messages.Show(CannotOpen(path, why));
    return false;
  };
  // The whole file is read at once, with kMaxFileBytes as its size limit.
  const auto content = ReadWholeFile(path, kMaxFileBytes);
  if (!content.ok()) return refuse(content.error());
  const auto read = ReadDocumentText(content.value());
  if (!read.ok()) return refuse(read.error());
  const CharacterDocument& document = read.value();
  int homeTL = 0;
  // The tech level is checked only for schema "1". Any other schema passes this step and is
  // refused after the reset below.
  if (document.schema == "1") {
    homeTL = HomeTechLevel(document);
    if (homeTL < 7) return refuse(TechLevelTooLow(homeTL));
  }

  // From here on the record changes. The reset runs and the kept creation date is cleared even
  // when the schema is then refused, and that refusal shows its message without a beep.
  resetCharacter();
  record.work.creation_date.clear();
  if (document.schema != "1") {
    record.messages.Show("Expected document type: 1, got type: " +
                         store::Excerpt(document.schema, kQuotedChars));
    return false;
  }
  record.work.creation_date = document.creation_date;
  // The whole document is applied in a single store operation.
  record.store.OneOperation([&] { Apply(record, document, homeTL); });
  return true;
}

bool OpenCommand(state::Record& record, FileDialogs& dialogs,
                 const std::function<void()>& resetCharacter) {
  const std::optional<std::string> path =
      dialogs.AskOpenPath({"Select a Character File", DocumentsFolder(), kCharacterFileType});
  // The && skips DoOpen when the dialog was cancelled, so the reset never runs in that case.
  return path && DoOpen(record, *path, resetCharacter);
}

store::Result<CharacterDocument> ReadCharacterFile(const std::string& path) {
  using Answer = store::Result<CharacterDocument>;
  const auto content = ReadWholeFile(path, kMaxFileBytes);
  if (!content.ok()) return Answer::Fail(content.error());
  auto read = ReadDocumentText(content.value());
  // A reader failure is passed back as it stands, error included.
  if (!read.ok()) return read;
  // Unlike DoOpen, the schema is checked before the tech level, and nothing has been changed when
  // either check fails.
  if (read.value().schema != "1") {
    return Answer::Fail("Expected document type: 1, got type: " +
                        store::Excerpt(read.value().schema, kQuotedChars));
  }
  if (const int homeTL = HomeTechLevel(read.value()); homeTL < 7) {
    return Answer::Fail(TechLevelTooLow(homeTL));
  }
  return read;
}

void ApplyCharacterDocument(state::Record& record, const CharacterDocument& document) {
  record.work.creation_date = document.creation_date;
  // The tech level is recomputed from the document here, without the minimum that DoOpen enforces.
  record.store.OneOperation([&] { Apply(record, document, HomeTechLevel(document)); });
}

}  // namespace halvard::charfile
