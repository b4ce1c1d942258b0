#pragma once

#include <QColor>

class QWidget;

namespace velinor::prof {

// The drill's look, shared by the teacher's windows: white behind black text in Arial at
// 19 px, answer fields framed in the drill's green.
QColor panelGreen();
void setDrillLook(QWidget& window);
void setWhiteField(QWidget& field);

} // namespace velinor::prof
