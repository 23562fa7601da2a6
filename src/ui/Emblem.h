#pragma once

#include <QPixmap>

namespace halvard::ui {

// The emblem picture from the resources folder, loaded on first use and kept; a null pixmap when
// the folder or the file cannot be read (the places that show it then stay empty).
const QPixmap& EmblemPicture();

}  // namespace halvard::ui
