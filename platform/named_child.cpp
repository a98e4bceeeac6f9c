/*
 * Creates a dialog's child controls in one call each. Every maker builds its widget under the
 * given parent, which then owns it. The shared helper sets the object name, read as Latin-1, and
 * the geometry in the parent's coordinates.
 */
#include "platform/named_child.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolmar {

namespace {

template <class W>
W* named(W* w, const char* name, QRect at)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(at);
    return w;
}

} // namespace

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text, QRect at)
{
    return named(new QLabel(text, parent), name, at);
}

QLineEdit* namedBox(QWidget* parent, const char* name, const QString& text, QRect at)
{
    return named(new QLineEdit(text, parent), name, at);
}

QPushButton* namedButton(QWidget* parent, const char* name, const QString& text, QRect at)
{
    return named(new QPushButton(text, parent), name, at);
}

QComboBox* namedList(QWidget* parent, const char* name, const QStringList& items, QRect at)
{
    auto* c = new QComboBox(parent);
    c->addItems(items);
    return named(c, name, at);
}

} // namespace tolmar
