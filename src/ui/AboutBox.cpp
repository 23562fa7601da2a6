/*
 * Builds a fixed-size, non-modal About dialog from labels placed at absolute positions: the
 * emblem, the program's name, a grey selectable version line and the notices. The constructor
 * stores the version label in version_, and VersionText reads its text back, so it gives the same
 * "Version major.minor" string that is shown.
 */
#include "AboutBox.h"

#include <QLabel>

#include "Emblem.h"
#include "Widgets.h"

namespace halvard::ui {

AboutBox::AboutBox(int majorVersion, int minorVersion, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About Halvard"));
  setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
  // Non-modal, so the main window stays usable while the box is open.
  setModal(false);
  // The fixed size matches the absolute coordinates given to every child below; nothing here
  // repositions them on resize.
  setFixedSize(428, 201);

  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("AboutLogo"));
  logo->setPixmap(EmblemPicture());
  logo->setAlignment(Qt::AlignCenter);
  logo->setGeometry(20, 14, 64, 64);

  auto* title =
      MakeLabel(this, QStringLiteral("AboutTitle"), QStringLiteral("Halvard"), SystemFont(true));
  Place(title, 96, 14, 105, 23);

  // The two arg calls fill %1 and then %2 in order, so majorVersion 2 and minorVersion 3 give
  // "Version 2.3".
  version_ =
      MakeLabel(this, QStringLiteral("AboutVersion"),
                QStringLiteral("Version %1.%2").arg(majorVersion).arg(minorVersion), SystemFont());
  // Without auto-fill the label paints no background, and the Window colour set in the palette
  // would not show.
  version_->setAutoFillBackground(true);
  QPalette palette = version_->palette();
  palette.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
  palette.setColor(QPalette::WindowText, Qt::black);
  version_->setPalette(palette);
  // Mouse selection lets the version be copied; the label stays read-only.
  version_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  version_->setIndent(4);
  Place(version_, 213, 19, 179, 22);

  auto* info = MakeLabel(this, QStringLiteral("AboutInfo"),
                         QStringLiteral("Character generator for the military book.\n"
                                        "\n"
                                        "Copyright \u00a9 the Halvard developers.\n"
                                        "Free to use, copy and change.\n"
                                        "\n"
                                        "The game and its books belong to their\n"
                                        "authors and publishers, who do not endorse\n"
                                        "this program."),
                         SystemFont(), Qt::AlignLeft | Qt::AlignTop);
  Place(info, 96, 49, 312, 132, Anchor::kTop);
}

QString AboutBox::VersionText() const {
  return version_->text();
}

}  // namespace halvard::ui
