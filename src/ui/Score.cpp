#include "ui/Score.h"

Tres* res = nullptr;

Tres::Tres(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("res")); }

void Tres::estmeill(int) {}
