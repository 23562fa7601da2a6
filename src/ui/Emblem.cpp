/*
 * Loads the emblem picture from the resources folder on the first call, keeps it in a
 * function-local static and hands every caller that same pixmap.
 */
#include "Emblem.h"

#include <QString>

#include "store/Resources.h"

namespace halvard::ui {

const QPixmap& EmblemPicture() {
  static const QPixmap picture = [] {
    const auto file = store::GetResourceFolder() / "Imperial Sunburst_shadow_64.jpg";
    QPixmap loaded;
    loaded.load(QString::fromStdString(file.string()));
    return loaded;
  }();
  return picture;
}

}  // namespace halvard::ui
