#include "ui/Unit2.h"

Tqui* qui = nullptr;

Tqui::Tqui(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("qui")); }

void Tqui::showModally() { exec(); }
