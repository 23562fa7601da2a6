#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QTextEdit;

namespace halvard::ui {

// The window "Skills": every skill of the rules, refilled each time the window is shown or becomes
// active,
// and the description of the selected one.
class SkillBrowser final : public QWidget {
  Q_OBJECT

 public:
  using AllSkills = std::function<std::vector<std::string>()>;
  using Describe = std::function<std::string(const std::string&)>;

  SkillBrowser(AllSkills allSkills, Describe describe, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  QTextEdit* description() const { return description_; }

  // Empties the list and fills it again; the selected skill stays selected.
  void Refill();

 signals:
  // The close box was used.
  void Closed();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  AllSkills allSkills_;
  Describe describe_;
  QListWidget* list_;
  QTextEdit* description_;
};

}  // namespace halvard::ui
