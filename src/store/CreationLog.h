#pragma once

#include <functional>
#include <string>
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
  // Called after every change, so a view can follow (the line appended, or nullptr after a
  // clear, a replacement of the whole text or a change of style).
  using Listener = std::function<void(const LogLine* appended)>;

  void AddToLog(std::string line);
  // Sets the last line in bold (the term header just written).
  void SetLastBold();
  void Clear();
  // Replaces the whole log with a plain text (lines separated by line ends).
  void SetText(const std::string& text);

  // The whole text, every line followed by a line end.
  std::string Text() const;
  const std::vector<LogLine>& Lines() const { return lines_; }

  void SetListener(Listener listener) { listener_ = std::move(listener); }

 private:
  void Notify(const LogLine* appended) const;

  std::vector<LogLine> lines_;
  Listener listener_;
};

}  // namespace halvard::store
