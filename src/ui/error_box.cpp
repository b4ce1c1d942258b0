#include "ui/error_box.h"

#include "paint/text_codec.h"

#include <QMessageBox>

namespace velinor {

void showErrorBox(QWidget* parent, const std::exception& error) {
    QMessageBox::critical(parent, QStringLiteral("Velinor"), fromWindows1252(error.what()));
}

} // namespace velinor
