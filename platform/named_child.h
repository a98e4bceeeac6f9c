#pragma once
#include <QRect>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tolmar {

// Child controls of a dialog, made with their object name and at their place.
QLabel* namedLabel(QWidget* parent, const char* name, const QString& text, QRect at);
QLineEdit* namedBox(QWidget* parent, const char* name, const QString& text, QRect at);
QPushButton* namedButton(QWidget* parent, const char* name, const QString& text, QRect at);
QComboBox* namedList(QWidget* parent, const char* name, const QStringList& items, QRect at);

} // namespace tolmar
