/*
 * Builds the fixed-size dialog where the user picks one skill from a list. It holds a caption, a
 * combo box of the items, a read-only description of the current item and a Select button.
 * Whenever the current item changes, the describe callback fills the description; Chosen reads the
 * combo box after the dialog closes.
 */
#include "SelectSkillDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "Widgets.h"

namespace halvard::ui {

SelectSkillDialog::SelectSkillDialog(const std::string& caption,
                                     const std::vector<std::string>& items, Describe describe,
                                     QWidget* parent)
    : QDialog(parent), describe_(std::move(describe)) {
  setObjectName(QStringLiteral("SelectSkillDialog"));
  setWindowTitle(QStringLiteral("Select Skill"));
  // The title bar has no close button, so Select is the only button that closes the dialog.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The size is fixed and every child gets a fixed position below, so the dialog does not grow to
  // fit longer captions or descriptions.
  setFixedSize(401, 250);

  caption_ = MakeLabel(this, QStringLiteral("SkillsStaticText"), ToQString(caption), SystemFont(),
                       Qt::AlignCenter);
  Place(caption_, 20, 14, 361, 20);

  auto* selectLabel = MakeLabel(this, QStringLiteral("SkillsSelectStaticText"),
                                QStringLiteral("Select an available skill:"), SystemFont(),
                                Qt::AlignRight | Qt::AlignVCenter);
  menu_ = new QComboBox(this);
  menu_->setObjectName(QStringLiteral("SkillsPopupMenu"));
  menu_->setAccessibleName(QStringLiteral("Available skills"));
  for (const std::string& item : items) menu_->addItem(ToQString(item));
  selectLabel->setBuddy(menu_);
  Place(selectLabel, 20, 63, 155, 20);
  Place(menu_, 182, 63, 199, 20);

  auto* descLabel =
      MakeLabel(this, QStringLiteral("SkillsDescStaticText"), QStringLiteral("Skill description:"),
                SystemFont(), Qt::AlignRight | Qt::AlignVCenter);
  Place(descLabel, 20, 95, 155, 20);
  description_ = new QTextEdit(this);
  description_->setObjectName(QStringLiteral("SkillsTextArea"));
  description_->setReadOnly(true);
  description_->setFont(SmallFont());
  description_->setAccessibleName(QStringLiteral("Skill description"));
  // Click focus alone keeps the description out of the tab order, so Tab moves only between the
  // list and the button.
  description_->setFocusPolicy(Qt::ClickFocus);
  description_->setGeometry(182, 96, 199, 102);

  select_ = new QPushButton(QStringLiteral("Select"), this);
  select_->setObjectName(QStringLiteral("SelectSkillButton"));
  select_->setDefault(true);
  Place(select_, 301, 210, 80, 20);

  // An empty list leaves the current index at -1, which clears the description instead of asking
  // the callback to describe an item.
  const auto describeCurrent = [this] {
    description_->setPlainText(menu_->currentIndex() < 0
                                   ? QString()
                                   : ToQString(describe_(menu_->currentText().toStdString())));
  };
  connect(menu_, &QComboBox::currentIndexChanged, this, describeCurrent);
  connect(select_, &QPushButton::clicked, this, &QDialog::accept);
  // The first addItem already made index 0 current before the connection existed, and setting the
  // same index again emits nothing, so describeCurrent is called directly to fill the first
  // description.
  menu_->setCurrentIndex(items.empty() ? -1 : 0);
  describeCurrent();
  menu_->setFocus();
}

std::string SelectSkillDialog::Chosen() const {
  // With no items, Chosen gives an empty string.
  return menu_->currentIndex() < 0 ? std::string() : menu_->currentText().toStdString();
}

}  // namespace halvard::ui
