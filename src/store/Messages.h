#pragma once

#include <string>

namespace halvard::store {

// Where the core speaks to the user: the system beep and a modal message. The window shows
// them; tests and the scenario driver record them.
class Messages {
 public:
  virtual ~Messages() = default;
  virtual void Beep() = 0;
  virtual void Show(const std::string& text) = 0;
};

}  // namespace halvard::store
