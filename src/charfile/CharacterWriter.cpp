/*
 * Turns the window's character into a document and writes it to a file. BuildCharacterDocument
 * takes the header's texts, the store's flags and values and the four counted lists, and the
 * callers run it inside one store operation. WriteCharacter serialises the document and writes it
 * atomically, answering false with a message on any failure. SaveCommand reads the upp digits once
 * and uses them both for the suggested file name and for the document. SaveCharacterFile skips the
 * dialog and reads the digits itself.
 */
#include "CharacterWriter.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "CountedLists.h"
#include "DocumentXml.h"
#include "FileIo.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::charfile {

namespace {

// The benefit whose presence in the store sets VAS_member to yes.
constexpr std::string_view kAidSociety = "Vorlans' Aid";

// The officer's rank on the scale of 0 to 6; none for an officer's rank outside the scale.
std::optional<std::string> VorlanRankNumber(bool officer, int rank) {
  // A non-officer is always "0", whatever the rank. For officers, ranks 1 and 2 both give "1",
  // ranks 3 to 6 shift down by one (rank 4 gives "3"), and ranks 7 to 10 all give "6". Rank 0 or
  // above 10 gives nothing, so the writer leaves the attribute out.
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
  // n is the shortest of the three readings, with a negative count taken as 0. For example, a
  // count of 3 with 3 names but only 2 numbers gives 2 entries.
  const std::size_t n =
      std::min({static_cast<std::size_t>(std::max(count, 0)), names.size(), numbers.size()});
  for (std::size_t i = 0; i < n; ++i) entries.push_back({names[i], store::Decimal(numbers[i])});
  return entries;
}

// Serialises and writes the document; a failure is told to the user.
bool WriteCharacter(state::Record& record, const std::string& path,
                    const CharacterDocument& document) {
  const auto text = WriteDocumentText(document);
  // A serialisation failure is carried into the same Result, so one message reports either kind of
  // failure.
  const auto written = text.ok() ? WriteFileAtomically(path, text.value())
                                 : store::Result<std::string>::Fail(text.error());
  if (written.ok()) return true;
  record.messages.Beep();
  // FormerFileKept decides from the error text whether the message adds that the earlier file is
  // unchanged.
  record.messages.Show(
      "Cannot save the character to \"" + path + "\": " + written.error() +
      (FormerFileKept(written.error()) ? ". Any earlier file of that name is unchanged." : "."));
  return false;
}

}  // namespace

std::array<std::string, 6> UppDigits(state::Record& record) {
  std::array<std::string, 6> digits;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    digits[i] = store::Hx(GetCharacteristic(record, kUppAttributes[i]));
  }
  return digits;
}

std::string DefaultFileName(const state::HeaderFields& header,
                            const std::array<std::string, 6>& upp) {
  std::string digits;
  for (const std::string& digit : upp) digits += digit;
  // Fallback order is the name, then the service with the digits, then the fixed prefix with the
  // digits. For example, an empty name with service "Navy" and digits 7,8,9,A,B,C gives "Navy
  // Character 789ABC".
  std::string base = !header.NameText.empty()      ? header.NameText
                     : !header.ServiceText.empty() ? header.ServiceText + " Character " + digits
                                                   : "Halvard Character " + digits;
  // Only single bytes are tested. Bytes from 0x80 up pass unchanged, so multi-byte UTF-8
  // characters in a name survive.
  for (char& c : base) {
    const auto byte = static_cast<unsigned char>(c);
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
  d.schema = "1";
  d.creation_date = date;
  d.modification_date = date;

  d.name = header.NameText;
  d.noble_title = header.NobilityText;
  d.upp = upp;
  d.age = header.AgeText;
  // The apparent age is written as the real age.
  d.apparent_age = header.AgeText;
  const bool college = GetFlag(record, "College");
  d.college_grad = store::YesNo(college);
  // College and academy share one Honors flag. Each honors attribute is yes only when its own
  // graduation flag is set as well.
  d.college_honors = store::YesNo(college && GetFlag(record, "Honors"));
  d.cash = store::Decimal(GetCharacteristic(record, "Cash"));
  d.retired = store::YesNo(GetFlag(record, "Retired"));
  d.pension = store::YesNo(GetFlag(record, "Pension"));
  d.pension_amount = store::Decimal(GetCharacteristic(record, "Pension"));
  d.VAS_member = store::YesNo(state::HasBenefit(record, kAidSociety));
  d.psionics_trained = "No";

  d.homeWorld.type = "Home";
  // The HomeTL digit is the eighth character, the one HomeTechLevel reads back on opening. A value
  // below 7 would make the file refused when it is opened again.
  d.homeWorld.UWP = "0000000" + store::Hx(header.HomeTL);
  d.dischargeWorld.type = "Discharge";
  d.dischargeWorld.UWP = "00000000";

  d.service = header.ServiceText;
  d.branch = header.ArmText;
  d.terms = header.TermText;
  const bool officer = GetFlag(record, "Officer");
  d.officer = store::YesNo(officer);
  d.rank = header.RankText;
  const int rank = GetCharacteristic(record, "Rank");
  d.rank_number = store::Decimal(rank);
  d.vorlan_rank_number = VorlanRankNumber(officer, rank);
  const bool academy = GetFlag(record, "Academy");
  d.academy_grad = store::YesNo(academy);
  d.academy_honors = store::YesNo(academy && GetFlag(record, "Honors"));

  // Count, names and numbers are three separate reads of the same list. Entries trims them to the
  // shortest, so entry i of each stays aligned.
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
  // The digits and the document are read within a single store operation.
  record.store.OneOperation(
      [&] { document = BuildCharacterDocument(record, UppDigits(record), date); });
  return WriteCharacter(record, path, document);
}

bool SaveCommand(state::Record& record, FileDialogs& dialogs, const store::Today& today) {
  const std::string date = today.ShortDate();
  std::array<std::string, 6> upp;
  // The digits are read before the dialog, for the suggested name. They are reused for the
  // document, so the name and the written upp agree.
  record.store.OneOperation([&] { upp = UppDigits(record); });
  const std::optional<std::string> path =
      dialogs.AskSavePath({"Save Character Data", DocumentsFolder(), kCharacterFileType,
                           DefaultFileName(record.header, upp)});
  // Cancelling returns here, before any document is built or file touched.
  if (!path) return false;
  CharacterDocument document;
  record.store.OneOperation([&] { document = BuildCharacterDocument(record, upp, date); });
  return WriteCharacter(record, *path, document);
}

}  // namespace halvard::charfile
