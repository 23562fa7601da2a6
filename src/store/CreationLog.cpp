/*
 * Holds the log as lines, each with a bold flag. AddToLog appends and counts; Clear and SetText
 * replace the lines but leave that count, and Text joins the lines with "\n".
 */
#include "CreationLog.h"

namespace halvard::store {

void CreationLog::AddToLog(std::string line) {
  lines_.push_back({std::move(line), false});
  ++added_;
}

void CreationLog::SetLastBold() {
  if (!lines_.empty()) lines_.back().bold = true;
}

void CreationLog::Clear() {
  lines_.clear();
}

void CreationLog::SetText(std::string_view text) {
  lines_.clear();
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\n' && text[at] != '\r') continue;
    // For example, "a\r\n\nb" gives "a", "" and "b": the "\r\n" pair counts as one line end, and
    // the lone "\n" makes an empty line.
    lines_.push_back({std::string(text.substr(start, at - start)), false});
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    start = at + 1;
  }
  if (start < text.size()) lines_.push_back({std::string(text.substr(start)), false});
}

std::string CreationLog::Text() const {
  std::string text;
  for (const LogLine& line : lines_) text += line.text + "\n";
  return text;
}

}  // namespace halvard::store
