#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace halvard::store {

// One line of the creation log; term header lines are bold.
struct LogLine {
  std::string text;
  bool bold = false;
};

// The creation log: every roll and outcome of the generation, one line each. The bold style of
// term lines lives here for the view; the whole text is plain.
class CreationLog {
 public:
  void AddToLog(std::string line);
  // Sets the last line in bold (the term header just written).
  void SetLastBold();
  void Clear();
  // Replaces every line by the lines of the text, all plain. A line ends at "\n", "\r\n" or
  // "\r"; a last line without a line end is kept.
  void SetText(std::string_view text);

  // The whole text, every line followed by a line end.
  std::string Text() const;
  const std::vector<LogLine>& Lines() const { return lines_; }
  // How many lines AddToLog has written since the log was made (lines put in by SetText, as
  // from a file, do not count): the lines a step wrote are the last of them.
  std::size_t Added() const { return added_; }

 private:
  std::vector<LogLine> lines_;
  std::size_t added_ = 0;
};

}  // namespace halvard::store
