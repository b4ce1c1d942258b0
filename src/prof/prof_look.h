#pragma once

#include <QColor>

class QLabel;
class QWidget;

namespace velinor::prof {

// The drill's look, shared by the teacher's windows: white behind black text in Arial at
// 19 px, answer fields framed in the drill's green.
QColor panelGreen();
void setDrillLook(QWidget& window);
void setWhiteField(QWidget& field);
// The colour of a refusal or a fault, in every window.
QColor refusalRed();
// The line under a dialog's form that says why its work was refused, empty until then.
QLabel* makeMessageLabel(QWidget* parent);

} // namespace velinor::prof
