// The character file reader on arbitrary bytes: it must answer every input without a crash, a
// leak or undefined behaviour, and a document it accepts must come back the same after being
// written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "charfile/CharacterReader.h"
#include "charfile/DocumentXml.h"
#include "store/Text.h"

using namespace halvard::charfile;
using halvard::store::Int;
using halvard::store::unhx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = ReadDocumentText(text);
  if (!read.ok()) {
    if (read.error().empty()) std::abort();
    return 0;
  }
  const CharacterDocument& document = read.value();
  if (document.schema != "1") return 0;

  // The conversions the reader applies to each value.
  long long sum = HomeTechLevel(document);
  for (const std::string* number :
       {&document.age, &document.cash, &document.pension_amount, &document.rank_number}) {
    sum += Int(*number);
  }
  for (const std::string& digit : document.upp) sum += unhx(digit);
  for (const auto* list :
       {&document.assignments, &document.awards, &document.skills, &document.possessions}) {
    for (const CountedEntry& entry : *list) sum += Int(entry.count);
  }
  if (HomeTechLevel(document) < 0 || HomeTechLevel(document) > 15) std::abort();
  (void)sum;

  // What is written opens again; only a text too large to open is not written.
  const auto written = WriteDocumentText(document);
  if (!written.ok()) {
    if (written.error().find(" MB the program opens") == std::string::npos) std::abort();
    return 0;
  }
  if (written.value().size() > kMaxFileBytes) std::abort();
  const auto again = ReadDocumentText(written.value());
  if (!again.ok() || !(again.value() == document)) std::abort();
  return 0;
}
