/*
 * Shows a separate window listing the skills that allSkills_ returns, with the selected one
 * described through describe_. The list is rebuilt on every show and activation, keeping the
 * selection by its text. Closing the window emits Closed after the base handling.
 */
#include "SkillBrowser.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QTextEdit>

#include "Widgets.h"

namespace halvard::ui {

// Qt::Window makes it a top-level window even with a parent.
SkillBrowser::SkillBrowser(AllSkills allSkills, Describe describe, QWidget* parent)
    : QWidget(parent, Qt::Window),
      allSkills_(std::move(allSkills)),
      describe_(std::move(describe)) {
  setObjectName(QStringLiteral("SkillBrowser"));
  setWindowTitle(QStringLiteral("Skills"));
  setFixedSize(401, 250);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("SkillsListbox"));
  list_->setAccessibleName(QStringLiteral("Skills"));
  list_->setGeometry(20, 14, 175, 216);
  description_ = new QTextEdit(this);
  description_->setObjectName(QStringLiteral("SkillsTextArea1"));
  description_->setReadOnly(true);
  description_->setAccessibleName(QStringLiteral("Skill description"));
  description_->setGeometry(214, 14, 167, 216);

  connect(list_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
    // Clearing the list reports empty text, which empties the description instead of asking
    // describe_.
    description_->setPlainText(name.isEmpty() ? QString()
                                              : ToQString(describe_(name.toStdString())));
  });
}

void SkillBrowser::Refill() {
  // Read before clear(), which drops the current item.
  const QString selected = list_->currentItem() ? list_->currentItem()->text() : QString();
  list_->clear();
  for (const std::string& name : allSkills_()) list_->addItem(ToQString(name));
  if (!selected.isEmpty()) {
    const auto found = list_->findItems(selected, Qt::MatchExactly);
    // A skill no longer listed leaves nothing selected.
    if (!found.isEmpty()) list_->setCurrentItem(found.front());
  }
}

bool SkillBrowser::event(QEvent* event) {
  // Showing the window makes it active too; some desktops do not say so at once.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) Refill();
  return QWidget::event(event);
}

void SkillBrowser::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit Closed();
}

}  // namespace halvard::ui
