#include "CreationLog.h"

namespace halvard::store {

void CreationLog::AddToLog(std::string line) {
  lines_.push_back({std::move(line), false});
}

void CreationLog::SetLastBold() {
  if (!lines_.empty()) lines_.back().bold = true;
}

void CreationLog::Clear() {
  lines_.clear();
}

std::string CreationLog::Text() const {
  std::string text;
  for (const LogLine& line : lines_) text += line.text + "\n";
  return text;
}

}  // namespace halvard::store
