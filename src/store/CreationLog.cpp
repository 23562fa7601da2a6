#include "CreationLog.h"

namespace halvard::store {

void CreationLog::AddToLog(std::string line) {
  lines_.push_back({std::move(line), false});
  Notify(&lines_.back());
}

void CreationLog::SetLastBold() {
  if (lines_.empty()) return;
  lines_.back().bold = true;
  Notify(nullptr);
}

void CreationLog::Clear() {
  lines_.clear();
  Notify(nullptr);
}

void CreationLog::SetText(const std::string& text) {
  lines_.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back({std::move(line), false});
    start = end + 1;
  }
  Notify(nullptr);
}

std::string CreationLog::Text() const {
  std::string text;
  for (const LogLine& line : lines_) text += line.text + "\n";
  return text;
}

void CreationLog::Notify(const LogLine* appended) const {
  if (listener_) listener_(appended);
}

}  // namespace halvard::store
