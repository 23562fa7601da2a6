/*
 * Builds the weapon choice as a fixed-size dialog: a weapon menu, a read-only description, two
 * radio buttons in one exclusive group, and a default Select button that accepts. Every change of
 * the menu runs WeaponChanged. WeaponChanged refills the description through describe_ and offers
 * the raise only when raiseEnabled_ accepts the weapon. It then lets UpdateSelectButton enable
 * Select only while a button is checked. The caller reads Weapon() and Option() once exec returns.
 */
#include "SelectWeaponDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "Widgets.h"

namespace halvard::ui {

SelectWeaponDialog::SelectWeaponDialog(const std::vector<std::string>& weapons,
                                       RaiseEnabled raiseEnabled, Describe describe,
                                       QWidget* parent)
    : QDialog(parent), raiseEnabled_(std::move(raiseEnabled)), describe_(std::move(describe)) {
  setObjectName(QStringLiteral("SelectWeaponDialog"));
  setWindowTitle(QStringLiteral("Select Weapon"));
  // Leaving out the close-button hint gives a title bar with no close box; with reject() doing
  // nothing, Select is the only way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(401, 282);

  auto* caption = MakeLabel(this, QStringLiteral("WeaponStaticText"),
                            QStringLiteral("Select a weapon, then select an option"), SystemFont(),
                            Qt::AlignCenter);
  Place(caption, 20, 14, 361, 20);

  group_ = new QButtonGroup(this);
  options_[0] = new QRadioButton(QStringLiteral("Select a weapon:"), this);
  options_[0]->setObjectName(QStringLiteral("WeaponRadioButton[0]"));
  menu_ = new QComboBox(this);
  menu_->setObjectName(QStringLiteral("WeaponPopupMenu"));
  menu_->setAccessibleName(QStringLiteral("Weapons"));
  for (const std::string& weapon : weapons) menu_->addItem(ToQString(weapon));
  Place(options_[0], 20, 63, 0, 20);
  Place(menu_, 182, 63, 199, 20);

  auto* descLabel =
      MakeLabel(this, QStringLiteral("WeaponDescStaticText"), QStringLiteral("Weapon description:"),
                SystemFont(), Qt::AlignRight | Qt::AlignVCenter);
  Place(descLabel, 20, 95, 155, 20);
  description_ = new QTextEdit(this);
  description_->setObjectName(QStringLiteral("WeaponTextArea"));
  description_->setReadOnly(true);
  description_->setFont(SmallFont());
  description_->setAccessibleName(QStringLiteral("Weapon description"));
  description_->setFocusPolicy(Qt::ClickFocus);
  description_->setGeometry(182, 96, 199, 102);

  options_[1] = new QRadioButton(QStringLiteral("Increase skill in selected weapon"), this);
  options_[1]->setObjectName(QStringLiteral("WeaponRadioButton[1]"));
  Place(options_[1], 20, 210, 0, 20);
  // The ids 0 and 1 are what checkedId reports and Option maps; with no button checked it reports
  // -1.
  for (int i = 0; i < 2; ++i) group_->addButton(options_[i], i);

  select_ = new QPushButton(QStringLiteral("Select"), this);
  select_->setObjectName(QStringLiteral("WeaponButton"));
  select_->setDefault(true);
  Place(select_, 301, 242, 80, 20);

  connect(menu_, &QComboBox::currentIndexChanged, this, &SelectWeaponDialog::WeaponChanged);
  connect(group_, &QButtonGroup::idClicked, this, &SelectWeaponDialog::UpdateSelectButton);
  connect(select_, &QPushButton::clicked, this, &QDialog::accept);
  // An empty list keeps the index at -1, so Weapon() gives empty text and the raise stays
  // disabled.
  menu_->setCurrentIndex(weapons.empty() ? -1 : 0);
  // Called directly because the first addItem already made index 0 current before the connection
  // existed, so setting it again emits nothing.
  WeaponChanged();
  menu_->setFocus();
}

void SelectWeaponDialog::WeaponChanged() {
  const std::string weapon = Weapon();
  description_->setPlainText(weapon.empty() ? QString() : ToQString(describe_(weapon)));
  const bool raise = !weapon.empty() && raiseEnabled_(weapon);
  if (!raise && options_[1]->isChecked()) {
    // A raise that is no longer offered is no longer chosen.
    group_->setExclusive(false);
    options_[1]->setChecked(false);
    group_->setExclusive(true);
  }
  options_[1]->setEnabled(raise);
  UpdateSelectButton();
}

void SelectWeaponDialog::UpdateSelectButton() {
  select_->setEnabled(group_->checkedId() >= 0);
}

std::string SelectWeaponDialog::Weapon() const {
  return menu_->currentIndex() < 0 ? std::string() : menu_->currentText().toStdString();
}

int SelectWeaponDialog::Option() const {
  // An unchecked group (-1) also reads as 0, though Select cannot be pressed then.
  return group_->checkedId() == 1 ? 1 : 0;
}

}  // namespace halvard::ui
