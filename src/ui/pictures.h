#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace velinor {

// The program's own pictures, drawn at run time so that nothing but code is shipped.

// The 240 x 180 decorative picture of the main window and of the credits window.
QImage decorativePicture();
// The 32 x 32 program icon, as a picture and as the windows' icon.
QPixmap programIconPicture();
QIcon programIcon();
// Tool-bar pictures: quit (20 x 20) and browse (16 x 16).
QPixmap quitButtonPicture();
QPixmap browseButtonPicture();

} // namespace velinor
