#include "CharacterReader.h"

#include <optional>
#include <string_view>

#include "DocumentXml.h"
#include "FileIo.h"
#include "state/CareerLists.h"
#include "state/StoreValues.h"
#include "store/Text.h"

namespace halvard::charfile {

namespace {

// The most characters of a value that a message quotes.
constexpr std::size_t kQuotedChars = 40;

// The eighth character of the text (a whole UTF-8 sequence), or the empty text.
std::string_view EighthCharacter(std::string_view text) {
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

std::string CannotOpen(const std::string& path, const std::string& why) {
  return "Cannot open the character file \"" + path + "\": " + why +
         ". The character on screen is unchanged.";
}

// Why a file whose home world is below the lowest tech level the window offers is refused.
std::string TechLevelTooLow(int homeTL) {
  return "its home world's tech level (" + store::Decimal(homeTL) +
         ") is below 7, the lowest the program offers";
}

std::string OtherSchema(const std::string& schema) {
  return "Expected document type: 1, got type: " + store::Excerpt(schema, kQuotedChars);
}

// Puts the document's values into the header and the store, rebuilds the lists and the log.
void Apply(state::Record& record, const CharacterDocument& d) {
  state::HeaderFields& header = record.header;
  header.NameText = d.name;
  header.NobilityText = d.noble_title;
  for (std::size_t i = 0; i < d.upp.size(); ++i) {
    header.Upp[i] = d.upp[i];
    SetCharacteristic(record, kUppAttributes[i], store::unhx(d.upp[i]));
  }
  header.AgeText = d.age;
  SetCharacteristic(record, "Age", store::Int(d.age));
  const bool college = store::IsYes(d.college_grad);
  SetFlag(record, "College", college);
  SetFlag(record, "Honors", college && store::IsYes(d.college_honors));
  SetCharacteristic(record, "Cash", store::Int(d.cash));
  const bool retired = store::IsYes(d.retired);
  SetFlag(record, "Retired", retired);
  SetFlag(record, "Pension", retired && store::IsYes(d.pension));
  SetCharacteristic(record, "Pension", store::Int(d.pension_amount));

  header.HomeTL = HomeTechLevel(d);

  header.ServiceText = d.service;
  header.ArmText = d.branch;
  header.TermText = d.terms;
  SetFlag(record, "Officer", store::IsYes(d.officer));
  header.RankText = d.rank;
  SetCharacteristic(record, "Rank", store::Int(d.rank_number));
  const bool academy = store::IsYes(d.academy_grad);
  SetFlag(record, "Academy", academy);
  // Academy honors only ever add to college honors.
  if (academy && store::IsYes(d.academy_honors)) SetFlag(record, "Honors", true);

  // Each count is added as that many single additions would add it, in one store operation: a
  // file's count cannot keep the program busy for long. The skill limit check that adding a
  // skill runs only writes to the log, which the file's log replaces below.
  for (const CountedEntry& entry : d.assignments)
    state::AddSA(record, entry.name, store::Int(entry.count));
  for (const CountedEntry& entry : d.awards) {
    state::AddDecoration(record, entry.name, store::Int(entry.count));
  }
  for (const CountedEntry& entry : d.skills) {
    if (const int level = store::Int(entry.count); level > 0) {
      record.store.AddToList(store::kSkillsList, entry.name, true, level);
    }
  }
  for (const CountedEntry& entry : d.possessions) {
    state::AddBenefit(record, entry.name, store::Int(entry.count));
  }

  record.log.SetText(d.creation_log);
}

}  // namespace

int HomeTechLevel(const CharacterDocument& document) {
  return store::unhx(EighthCharacter(document.homeWorld.UWP));
}

bool DoOpen(state::Record& record, const std::string& path,
            const std::function<void()>& resetCharacter) {
  const auto refuse = [&](const std::string& why) {
    record.messages.Beep();
    record.messages.Show(CannotOpen(path, why));
    return false;
  };
  const auto content = ReadWholeFile(path, kMaxFileBytes);
  if (!content.ok()) return refuse(content.error());
  const auto read = ReadDocumentText(content.value());
  if (!read.ok()) return refuse(read.error());
  const CharacterDocument& document = read.value();
  if (document.schema == "1") {
    if (const int homeTL = HomeTechLevel(document); homeTL < 7) {
      return refuse(TechLevelTooLow(homeTL));
    }
  }

  resetCharacter();
  record.work.creation_date.clear();
  if (document.schema != "1") {
    record.messages.Show(OtherSchema(document.schema));
    return false;
  }
  ApplyCharacterDocument(record, document);
  return true;
}

bool OpenCommand(state::Record& record, FileDialogs& dialogs,
                 const std::function<void()>& resetCharacter) {
  const std::optional<std::string> path =
      dialogs.AskOpenPath({"Select a Character File", DocumentsFolder(), kCharacterFileType});
  return path && DoOpen(record, *path, resetCharacter);
}

store::Result<CharacterDocument> ReadCharacterFile(const std::string& path) {
  using Answer = store::Result<CharacterDocument>;
  const auto content = ReadWholeFile(path, kMaxFileBytes);
  if (!content.ok()) return Answer::Fail(content.error());
  auto read = ReadDocumentText(content.value());
  if (!read.ok()) return read;
  if (read.value().schema != "1") {
    return Answer::Fail(OtherSchema(read.value().schema));
  }
  if (const int homeTL = HomeTechLevel(read.value()); homeTL < 7) {
    return Answer::Fail(TechLevelTooLow(homeTL));
  }
  return read;
}

void ApplyCharacterDocument(state::Record& record, const CharacterDocument& document) {
  record.work.creation_date = document.creation_date;
  record.store.OneOperation([&] { Apply(record, document); });
}

}  // namespace halvard::charfile
