/*
 * Builds and runs the dialog where the user types the faces of their own dice for one roll. The
 * constructor lays out the request's purpose, dice count, modifiers and target, plus the faces
 * field, a live total and a problem line. Each user edit goes through Filter, which trims the text
 * to valid faces and explains any refusal; ShowTotal then recomputes the total. The Roll button
 * goes through TryAccept, which accepts only once the field holds one face for each die.
 */
#include "RollDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Widgets.h"

namespace halvard::ui {

namespace {

// For example, 1 gives "one die" and 3 gives "3 dice".
QString DiceText(int dice) {
  return dice == 1 ? QStringLiteral("one die") : QStringLiteral("%1 dice").arg(dice);
}

// Each modifier becomes its value as store::SignedNumber writes it, a space and its reason, and
// the parts are joined with commas; no modifiers gives "none".
QString ModifiersText(const store::RollRequest& request) {
  if (request.modifiers.empty()) return QStringLiteral("none");
  QStringList parts;
  for (const store::RollModifier& modifier : request.modifiers) {
    parts << ToQString(store::SignedNumber(modifier.value) + " " + modifier.reason);
  }
  return parts.join(QStringLiteral(", "));
}

QLabel* Value(QWidget* parent, const QString& name, const QString& text) {
  return MakeLabel(parent, name, text, SystemFont(), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

RollDialog::RollDialog(const store::RollRequest& request, QWidget* parent)
    : QDialog(parent), request_(request) {
  setObjectName(QStringLiteral("RollDialog"));
  setWindowTitle(QStringLiteral("Roll Your Dice"));
  // The flags keep only a title bar, with no close or other title buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setMinimumWidth(360);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 14, 20, 14);
  auto* purpose = MakeLabel(this, QStringLiteral("RollPurposeText"), ToQString(request.purpose),
                            SystemFont(true), Qt::AlignLeft | Qt::AlignVCenter);
  layout->addWidget(purpose);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Dice:"),
               Value(this, QStringLiteral("RollDiceText"), DiceText(request.dice)));
  auto* modifiers = Value(this, QStringLiteral("RollModifiersText"), ModifiersText(request));
  modifiers->setWordWrap(true);
  form->addRow(QStringLiteral("Modifiers:"), modifiers);
  form->addRow(QStringLiteral("Target:"),
               Value(this, QStringLiteral("RollTargetText"),
                     request.target ? QStringLiteral("%1 or more").arg(*request.target)
                                    : QStringLiteral("none")));
  faces_ = new QLineEdit(this);
  faces_->setObjectName(QStringLiteral("RollFacesText"));
  faces_->setAccessibleName(QStringLiteral("Faces rolled"));
  faces_->setPlaceholderText(request.dice == 1 ? QStringLiteral("the face, 1 to 6")
                                               : QStringLiteral("one digit 1 to 6 a die"));
  auto* facesLabel = new QLabel(QStringLiteral("&Faces:"), this);
  // The "&" in the label lets Alt+F move focus to the faces field through the buddy.
  facesLabel->setBuddy(faces_);
  form->addRow(facesLabel, faces_);
  total_ = Value(this, QStringLiteral("RollTotalText"), QString());
  form->addRow(QStringLiteral("Total:"), total_);
  layout->addLayout(form);

  problem_ = Value(this, QStringLiteral("RollProblemText"), QString());
  problem_->setStyleSheet(QStringLiteral("color: palette(link);"));
  layout->addWidget(problem_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  roll_ = new QPushButton(QStringLiteral("Roll"), this);
  roll_->setObjectName(QStringLiteral("RollAcceptButton"));
  roll_->setDefault(true);
  buttons->addWidget(roll_);
  layout->addLayout(buttons);

  // textEdited fires only for user edits and not for setText, so Filter rewriting the field does
  // not trigger Filter again.
  connect(faces_, &QLineEdit::textEdited, this, &RollDialog::Filter);
  connect(roll_, &QPushButton::clicked, this, &RollDialog::TryAccept);
  ShowTotal();
  faces_->setFocus();
}

std::vector<int> RollDialog::Faces() const {
  std::vector<int> faces;
  // Each character's digit value is one face, in the order typed; Filter keeps the field to digits
  // 1 to 6.
  for (QChar c : faces_->text()) faces.push_back(c.digitValue());
  return faces;
}

void RollDialog::Filter(const QString& typed) {
  QString kept;
  QString refused;
  bool tooMany = false;
  // Walks the typed text once and keeps valid faces in order until there is one for each die; only
  // the first refused character is kept for the message.
  for (QChar c : typed) {
    if (c >= QLatin1Char('1') && c <= QLatin1Char('6')) {
      // For example, with 2 dice, typing "3x45" keeps "34", refuses "x" and counts "5" as one face
      // too many; the message names "x", because a refusal outranks excess faces.
      if (kept.size() < request_.dice) {
        kept += c;
      } else {
        tooMany = true;
      }
    } else if (refused.isEmpty()) {
      refused = c;
    }
  }
  if (!refused.isEmpty()) {
    // A digit outside 1 to 6 (such as 0 or 7), a space, and any other character each get their own
    // reason.
    problem_->setText(refused.at(0).isDigit()
                          ? QStringLiteral("Refused \"%1\": a die shows 1 to 6.").arg(refused)
                      : refused.at(0).isSpace()
                          ? QStringLiteral("Refused a space: type the faces one after another.")
                          : QStringLiteral("Refused \"%1\": only the digits 1 to 6.").arg(refused));
  } else if (tooMany) {
    problem_->setText(request_.dice == 1
                          ? QStringLiteral("Refused: one die, one face.")
                          : QStringLiteral("Refused: %1 dice, %1 faces.").arg(request_.dice));
  } else {
    problem_->clear();
  }
  // The field is rewritten only when something was dropped, and then the cursor moves to the end.
  if (kept != typed) {
    faces_->setText(kept);
    faces_->setCursorPosition(static_cast<int>(kept.size()));
  }
  ShowTotal();
}

void RollDialog::TryAccept() {
  // For example, 3 dice with "15" typed leaves 1 missing and shows "One more face is needed.";
  // since reject does nothing, this is the only way out.
  const qsizetype missing = request_.dice - faces_->text().size();
  if (missing > 0) {
    problem_->setText(missing == 1 ? QStringLiteral("One more face is needed.")
                                   : QStringLiteral("%1 more faces are needed.").arg(missing));
    faces_->setFocus();
    return;
  }
  accept();
}

void RollDialog::ShowTotal() {
  const std::vector<int> faces = Faces();
  // Until every die has a face, the total shows a dash.
  if (faces.size() != static_cast<std::size_t>(request_.dice)) {
    total_->setText(QStringLiteral("—"));
    return;
  }
  // A journal entry built from the request and the faces computes the total, so the dialog shows
  // the same sum the journal will record.
  store::RollEntry entry{request_, faces, {}, true};
  QString text = QString::number(entry.Total());
  if (request_.target) {
    // A total equal to the target counts as reaching it.
    text += entry.Total() >= *request_.target ? QStringLiteral(", reaches the target")
                                              : QStringLiteral(", below the target");
  }
  total_->setText(text);
}

}  // namespace halvard::ui
