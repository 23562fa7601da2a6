#pragma once

#include <string>
#include <utility>

namespace halvard::store {

// Today's date as the desktop writes it in short form (its regional settings decide the form).
// The window gives its locale's date; tests and the scenario driver a fixed text.
class Today {
 public:
  virtual ~Today() = default;
  virtual std::string ShortDate() const = 0;
};

// A date that never changes, for tests and scripts.
class FixedToday final : public Today {
 public:
  explicit FixedToday(std::string text) : text_(std::move(text)) {}
  std::string ShortDate() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace halvard::store
