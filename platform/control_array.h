#pragma once
#include "model/fault.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <set>
#include <vector>

class QLabel;
class QLineEdit;

namespace tolmar {

class DrawSurface;
class Image;

// Copies what a new array element takes over from its pattern: geometry, font, colours,
// enabled state, tool tip and, per kind, picture, text and border; a copy of a display-only
// text box is display-only too. Visibility is not copied: a new element starts hidden.
void copyControlProperties(const QWidget& from, QWidget& to);
void copyControlProperties(const QLabel& from, QLabel& to);
void copyControlProperties(const QLineEdit& from, QLineEdit& to);
void copyControlProperties(const Image& from, Image& to);
void copyControlProperties(const DrawSurface& from, DrawSurface& to);

// The index-independent part of a control array: element bookkeeping and the events,
// which carry the element's index.
class ControlArrayBase : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxIndex = 32767;

    const QString& name() const { return name_; }
    bool exists(int index) const;
    std::vector<int> indexes() const;   // ascending
    int count() const { return static_cast<int>(elements_.size()); }
    // Index of the element, or -1.
    int indexOf(const QWidget* widget) const;

    // Destroys an element created at run time. Element 0 and the other elements placed at
    // design time cannot be destroyed, nor one that does not exist: each raises Fault.
    void destroy(int index);
    // Destroys every element created at run time.
    void destroyCreated();

signals:
    void clicked(int index);
    void doubleClicked(int index);
    void mouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void mouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    // The pointer moved over the element, with the buttons held down (none while it hovers).
    void mouseMove(int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);

protected:
    explicit ControlArrayBase(const QString& name);
    QWidget* widget(int index) const;
    void adopt(int index, QWidget* widget, bool designed);
    void checkNew(int index) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString name_;
    std::map<int, QPointer<QWidget>> elements_;
    std::set<int> designed_;
    QPointer<QWidget> pressed_;
};

// An indexed family of controls of one kind. Element 0 is the pattern placed at design
// time; create(i) makes element i as a hidden copy of it in the same container.
template <class T>
class ControlArray : public ControlArrayBase {
public:
    using Cloner = std::function<T*(const T& pattern, QWidget* parent)>;

    explicit ControlArray(const QString& name, T* element0 = nullptr, Cloner clone = {})
        : ControlArrayBase(name), clone_(std::move(clone))
    {
        if (element0)
            adopt(0, element0, true);
    }

    // Another element placed at design time.
    void addDesigned(int index, T* element) { adopt(index, element, true); }

    T& operator()(int index) const { return *static_cast<T*>(widget(index)); }
    T& at(int index) const { return (*this)(index); }

    // Creates element `index` as a copy of element 0. An index that exists already or lies
    // outside 0..MaxIndex raises Fault.
    T& create(int index)
    {
        checkNew(index);
        const T& pattern = (*this)(0);
        T* w = nullptr;
        if (clone_) {
            w = clone_(pattern, pattern.parentWidget());
        } else {
            w = new T(pattern.parentWidget());
            copyControlProperties(pattern, *w);
        }
        w->hide();
        adopt(index, w, false);
        return *w;
    }

private:
    Cloner clone_;
};

} // namespace tolmar
