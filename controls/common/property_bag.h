#pragma once
// Named values a control saves and restores, each written with its default.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace tolmar::controls {

class PropertyBag {
public:
    struct Entry {
        QString name;
        QVariant value;
        QVariant defaultValue;
    };

    // Writes keep their order; writing a name again replaces its value in place.
    void write(const QString& name, const QVariant& value, const QVariant& defaultValue)
    {
        for (Entry& e : entries_) {
            if (e.name == name) {
                e.value = value;
                e.defaultValue = defaultValue;
                return;
            }
        }
        entries_.append(Entry{name, value, defaultValue});
    }

    // A missing name yields the default given here.
    QVariant read(const QString& name, const QVariant& defaultValue) const
    {
        for (const Entry& e : entries_)
            if (e.name == name)
                return e.value;
        return defaultValue;
    }

    bool contains(const QString& name) const
    {
        for (const Entry& e : entries_)
            if (e.name == name)
                return true;
        return false;
    }

    const QList<Entry>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.isEmpty(); }

    // Travels between host and control as a list of [name, value, default].
    QVariantList toVariantList() const
    {
        QVariantList out;
        for (const Entry& e : entries_)
            out.append(QVariant(QVariantList{e.name, e.value, e.defaultValue}));
        return out;
    }

    static std::optional<PropertyBag> fromVariantList(const QVariantList& list)
    {
        PropertyBag bag;
        for (const QVariant& item : list) {
            if (item.metaType().id() != QMetaType::QVariantList)
                return std::nullopt;
            const QVariantList triple = item.toList();
            if (triple.size() != 3 || triple[0].metaType().id() != QMetaType::QString)
                return std::nullopt;
            bag.write(triple[0].toString(), triple[1], triple[2]);
        }
        return bag;
    }

private:
    QList<Entry> entries_;
};

} // namespace tolmar::controls
