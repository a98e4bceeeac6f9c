/*
 * Loads control classes from libraries named in registry records, makes instances, and works with
 * them through Qt's meta-object system. Properties are reached by name or by dispatch number,
 * signals are routed to a handler as ControlEvent, and a control's state can be saved and
 * restored. Learnt caches per host what it has learnt: loaded libraries, and for each class's
 * meta-object its factory, property indexes, dispatch names and event links. A class's factory is
 * recorded only when instantiate makes an instance, so ControlCopier can copy only a pattern that
 * this host created.
 */
#include "platform/control_host/control_host.h"

#include "controls/common/hosted_control.h"
#include "controls/common/registry.h"
#include "controls/common/values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tolmar {

namespace {

// A null error pointer means the caller does not want the text.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The slot of EventSink that takes a signal's arguments.
enum class SinkSlot { None, Plain, Mouse, Changed };

// slot None means the event has no signal whose arguments a sink slot accepts.
struct EventLink {
    int signal = -1;  // method index in the control's class
    SinkSlot slot = SinkSlot::None;
};

// What a host learns of a control class once: the factory that made its instances, its
// properties by dispatch number and by name, and its events' signals.
struct ClassFacts {
    // Set on the first successful instantiate of the class.
    controls::CreateInstanceFn create = nullptr;
    bool dispidsRead = false;
    std::map<quint32, QString> dispids;
    // Failed lookups are cached as -1 too, so an unknown name is searched only once.
    std::map<QString, int> properties; // -1: none
    std::map<QString, EventLink> events;
};

// The record of a class from the first registry folder that has one.
std::optional<controls::ClassRecord> findRecord(const QStringList& folders, const QString& classId, QString* why)
{
    // The first folder whose record file exists wins, or the first whose record path is empty. A
    // failure from readRecord there is returned as it is, without trying later folders. why must
    // not be null.
    for (const QString& folder : folders) {
        const QString path = controls::recordPath(folder, classId);
        if (path.isEmpty() || QFile::exists(path))
            return controls::readRecord(folder, classId, why);
    }
    *why = QStringLiteral("class %1 is not registered in %2").arg(classId, folders.join(QStringLiteral(", ")));
    return std::nullopt;
}

QString classInfo(const QWidget* control, const char* key)
{
    const QMetaObject* mo = control->metaObject();
    const int i = mo->indexOfClassInfo(key);
    // An empty string when the class declares no such class info.
    return i < 0 ? QString() : QString::fromLatin1(mo->classInfo(i).value());
}

// Converts a value to a property's type, checking its range.
std::optional<QVariant> fitValue(const QMetaProperty& p, const QVariant& value)
{
    using controls::wholeNumberIn;
    // Whole-number types accept only values in their range: for example 40000 fails for Short but
    // fits UShort. Int and UInt both take bits32's result, cast to 32 bits.
    auto whole = [&](qint64 lo, qint64 hi) -> std::optional<qint64> { return wholeNumberIn(value, lo, hi); };
    switch (p.metaType().id()) {
    case QMetaType::UChar:
        if (auto v = whole(0, 255))
            return QVariant::fromValue(quint8(*v));
        return std::nullopt;
    case QMetaType::Short:
        if (auto v = whole(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()))
            return QVariant::fromValue(qint16(*v));
        return std::nullopt;
    case QMetaType::UShort:
        if (auto v = whole(0, std::numeric_limits<quint16>::max()))
            return QVariant::fromValue(quint16(*v));
        return std::nullopt;
    case QMetaType::Int:
        if (auto v = controls::bits32(value))
            return QVariant::fromValue(qint32(*v));
        return std::nullopt;
    case QMetaType::UInt:
        if (auto v = controls::bits32(value))
            return QVariant::fromValue(quint32(*v));
        return std::nullopt;
    // Any other type takes QVariant's own conversion; a conversion that fails gives no value.
    default: {
        QVariant converted = value;
        if (!converted.convert(p.metaType()))
            return std::nullopt;
        return converted;
    }
    }
}

// Calls the named method expecting a QString back. An empty string means success and any other
// text is the error. A method that cannot be invoked at all gives a "cannot do" message.
bool invokeForError(QWidget* control, const char* method, QString* error,
                    QGenericArgument a1, QGenericArgument a2 = QGenericArgument())
{
    QString result;
    if (!QMetaObject::invokeMethod(control, method, Qt::DirectConnection, Q_RETURN_ARG(QString, result),
                                   a1, a2)) {
        setError(error, QStringLiteral("%1 cannot do %2")
                            .arg(QLatin1String(control->metaObject()->className()), QLatin1String(method)));
        return false;
    }
    if (!result.isEmpty()) {
        setError(error, result);
        return false;
    }
    return true;
}

controls::HostedControl* hosted(QWidget* control)
{
    return qobject_cast<controls::HostedControl*>(control);
}

// Applies the same convention to direct HostedControl calls: an empty result means success.
bool takeResult(const QString& result, QString* error)
{
    if (result.isEmpty())
        return true;
    setError(error, result);
    return false;
}

// Restores a control from a saved state in its list form.
bool restoreState(QWidget* control, const QVariantList& state, QString* error)
{
    // The HostedControl interface is preferred; other controls must offer an invokable
    // restoreState.
    if (controls::HostedControl* h = hosted(control))
        return takeResult(h->restoreState(state), error);
    return invokeForError(control, "restoreState", error, Q_ARG(QVariantList, state));
}

// Receives a control's signals and hands them on as ControlEvent, named after the signal
// that fired.
class EventSink : public QObject {
    Q_OBJECT
public:
    EventSink(std::function<void(const ControlEvent&)> handler, QObject* parent)
        : QObject(parent), handler_(std::move(handler)) {}

    // Records which event name a connected signal index stands for; one sink serves all the events
    // of one connectEvents call.
    void name(int signal, const QString& event) { names_.emplace_back(signal, event); }

public slots:
    void plain() { handler_(ControlEvent{firing(), 0, 0, 0, 0, {}}); }
    void mouse(short button, short shift, float x, float y)
    {
        handler_(ControlEvent{firing(), button, shift, x, y, {}});
    }
    void changed(const QString& property) { handler_(ControlEvent{firing(), 0, 0, 0, 0, property}); }

private:
    QString firing() const
    {
        // senderSignalIndex is -1 when a slot is called directly and not from a signal; then, or
        // for an unmatched index, the first recorded name is used.
        const int signal = senderSignalIndex();
        for (const auto& [index, event] : names_)
            if (index == signal)
                return event;
        return names_.empty() ? QString() : names_.front().second;
    }

    std::vector<std::pair<int, QString>> names_;
    std::function<void(const ControlEvent&)> handler_;
};

// The sink's slot for a kind of event: indices in EventSink's class, the same for every host.
int sinkSlot(SinkSlot slot)
{
    // Static, so the indices are looked up once. The entries follow the order of SinkSlot's
    // values, with None giving -1.
    static const int sinkSlots[] = {
        -1,
        EventSink::staticMetaObject.indexOfSlot("plain()"),
        EventSink::staticMetaObject.indexOfSlot("mouse(short,short,float,float)"),
        EventSink::staticMetaObject.indexOfSlot("changed(QString)"),
    };
    return sinkSlots[static_cast<int>(slot)];
}

} // namespace

// Per-host cache; every member function fills it lazily on first use.
struct ControlHost::Learnt {
    // Loaded once each. A QLibrary going does not unload its library: instances made from
    // it may outlive the host.
    std::map<QString, std::unique_ptr<QLibrary>> libraries;
    // Keyed by the class's meta-object, which lives as long as its library: libraries stay loaded.
    std::map<const QMetaObject*, ClassFacts> classes;

    QLibrary* library(const QString& path, QString* why);
    ClassFacts& of(const QMetaObject* mo) { return classes[mo]; }
    int propertyIndex(const QMetaObject* mo, const QString& name);
    const std::map<quint32, QString>& dispids(const QMetaObject* mo);
    EventLink eventLink(const QMetaObject* mo, const QString& event);
    // A new instance, neither initialised nor restored, of a class registered in `folders`.
    QWidget* instantiate(const QStringList& folders, const QString& classId, QWidget* parent, QString* error);
};

QLibrary* ControlHost::Learnt::library(const QString& path, QString* why)
{
    auto it = libraries.find(path);
    if (it != libraries.end())
        return it->second.get();
    auto loaded = std::make_unique<QLibrary>(path);
    // A failed load is not cached, so a later call tries the path again.
    if (!loaded->load()) {
        *why = loaded->errorString();
        return nullptr;
    }
    return libraries.emplace(path, std::move(loaded)).first->second.get();
}

int ControlHost::Learnt::propertyIndex(const QMetaObject* mo, const QString& name)
{
    ClassFacts& f = of(mo);
    auto it = f.properties.find(name);
    if (it == f.properties.end())
        it = f.properties.emplace(name, mo->indexOfProperty(name.toLatin1().constData())).first;
    return it->second;
}

// Reads class info entries named "dispid:<property>" whose value is a hex number. For example,
// "dispid:Caption" with value "10" maps 16 to "Caption". mid(7) strips the seven characters of
// "dispid:", and values that do not parse are skipped.
const std::map<quint32, QString>& ControlHost::Learnt::dispids(const QMetaObject* mo)
{
    ClassFacts& f = of(mo);
    if (!f.dispidsRead) {
        for (int i = 0; i < mo->classInfoCount(); ++i) {
            const QByteArray key = mo->classInfo(i).name();
            if (!key.startsWith("dispid:"))
                continue;
            bool ok = false;
            const uint id = QByteArray(mo->classInfo(i).value()).toUInt(&ok, 16);
            // The first entry of a number wins, as a search in declaration order finds it.
            if (ok)
                f.dispids.emplace(id, QString::fromLatin1(key.mid(7)));
        }
        f.dispidsRead = true;
    }
    return f.dispids;
}

EventLink ControlHost::Learnt::eventLink(const QMetaObject* mo, const QString& event)
{
    ClassFacts& facts = of(mo);
    auto it = facts.events.find(event);
    if (it == facts.events.end()) {
        // The first signal of that name whose arguments a sink takes.
        EventLink link;
        // The loop ends at the first signal of that name whose signature matches a sink slot. A
        // name with no such signal is cached with slot None.
        for (int i = 0; i < mo->methodCount() && link.slot == SinkSlot::None; ++i) {
            const QMetaMethod signal = mo->method(i);
            if (signal.methodType() != QMetaMethod::Signal || QString::fromLatin1(signal.name()) != event)
                continue;
            const QByteArray sig = signal.methodSignature();
            // A signal without parameters goes to plain(); otherwise the parameter list must match
            // the mouse or changed slot exactly.
            if (signal.parameterCount() == 0)
                link.slot = SinkSlot::Plain;
            else if (sig.endsWith("(short,short,float,float)"))
                link.slot = SinkSlot::Mouse;
            else if (sig.endsWith("(QString)"))
                link.slot = SinkSlot::Changed;
            if (link.slot != SinkSlot::None)
                link.signal = i;
        }
        it = facts.events.emplace(event, link).first;
    }
    return it->second;
}

// Runs the steps in order: find the registry record, load the library, resolve the exported entry
// point, ask it for the class's factory, then make an instance. Each failure after the record is
// found prefixes its message with the class and library.
QWidget* ControlHost::Learnt::instantiate(const QStringList& folders, const QString& classId, QWidget* parent,
                                          QString* error)
{
    QString why;
    const auto record = findRecord(folders, classId, &why);
    if (!record) {
        setError(error, why);
        return nullptr;
    }
    const QString fail = QStringLiteral("class %1 (%2): ").arg(classId, record->library);
    QLibrary* loaded = library(record->library, &why);
    if (!loaded) {
        setError(error, fail + QStringLiteral("cannot load the library: ") + why);
        return nullptr;
    }
    auto getClassObject =
        reinterpret_cast<controls::GetClassObjectFn>(loaded->resolve(controls::kGetClassObject));
    if (!getClassObject) {
        setError(error, fail + QStringLiteral("the library exports no %1")
                                   .arg(QLatin1String(controls::kGetClassObject)));
        return nullptr;
    }
    controls::CreateInstanceFn create = nullptr;
    const QByteArray id = classId.toLatin1();
    const std::uint32_t result = getClassObject(id.constData(), &create);
    if (result != controls::kOk || !create) {
        setError(error, fail + QStringLiteral("the library does not serve the class (%1)")
                                   .arg(result, 8, 16, QLatin1Char('0')));
        return nullptr;
    }
    QWidget* widget = create(parent);
    if (!widget)
        setError(error, fail + QStringLiteral("no instance was made"));
    else
        of(widget->metaObject()).create = create;
    return widget;
}

ControlHost::ControlHost(QStringList besideFolders)
    : beside_(std::move(besideFolders)), learnt_(std::make_unique<Learnt>())
{
}

ControlHost::~ControlHost() = default;

// When the registry variable is set, only its folder is searched. Otherwise the beside folders
// follow it, cleaned, and any path already listed is dropped.
QStringList ControlHost::folders() const
{
    const QString first = controls::registryFolder();
    if (!qEnvironmentVariableIsEmpty(controls::kRegistryVariable))
        return {first};
    QStringList folders{first};
    for (const QString& f : beside_)
        if (!folders.contains(QDir::cleanPath(f)))
            folders << QDir::cleanPath(f);
    return folders;
}

QWidget* ControlHost::create(const QString& classId, QWidget* parent, QString* error)
{
    QWidget* widget = learnt_->instantiate(folders(), classId, parent, error);
    if (!widget)
        return nullptr;
    // Initialisation goes through HostedControl, else through an invokable initNew() if the class
    // has one; a class with neither is used as made.
    if (controls::HostedControl* h = hosted(widget))
        h->initNew();
    else if (widget->metaObject()->indexOfMethod("initNew()") >= 0)
        QMetaObject::invokeMethod(widget, "initNew", Qt::DirectConnection);
    return widget;
}

QWidget* ControlHost::clone(const QWidget* pattern, QWidget* parent, QString* error)
{
    // Each call saves the pattern's state again through a fresh copier.
    return ControlCopier(*this, pattern).copy(parent, error);
}

QString controlClassId(const QWidget* control)
{
    return control ? classInfo(control, "ClassId") : QString();
}

QString ControlHost::propertyName(const QWidget* control, quint32 dispatchId)
{
    // An empty name means a null control or an unknown number; the numbers come from the dispid
    // cache.
    if (!control)
        return {};
    const auto& ids = learnt_->dispids(control->metaObject());
    const auto it = ids.find(dispatchId);
    return it == ids.end() ? QString() : it->second;
}

bool ControlHost::setProperty(QWidget* control, const QString& name, const QVariant& value, QString* error)
{
    const QMetaObject* mo = control->metaObject();
    const int index = learnt_->propertyIndex(mo, name);
    if (index < 0) {
        setError(error, QStringLiteral("%1 has no property %2").arg(QLatin1String(mo->className()), name));
        return false;
    }
    const QMetaProperty p = mo->property(index);
    const auto fitted = fitValue(p, value);
    // Read-only properties and values that do not fit the type both fail with the same message.
    if (!p.isWritable() || !fitted) {
        setError(error, QStringLiteral("%1: %2 does not fit the property")
                            .arg(name, value.toString()));
        return false;
    }
    // The control's own properties go through its checked setter.
    if (index >= mo->propertyOffset()) {
        if (controls::HostedControl* h = hosted(control))
            return takeResult(h->putProperty(name, *fitted), error);
        if (mo->indexOfMethod("putProperty(QString,QVariant)") >= 0)
            return invokeForError(control, "putProperty", error, Q_ARG(QString, name), Q_ARG(QVariant, *fitted));
    }
    // The write uses the fitted value, not the caller's original.
    if (!p.write(control, *fitted)) {
        setError(error, QStringLiteral("%1: %2 was not taken").arg(name, value.toString()));
        return false;
    }
    return true;
}

// Resolves the number to a name, then takes the same path as the named setter.
bool ControlHost::setProperty(QWidget* control, quint32 dispatchId, const QVariant& value, QString* error)
{
    const QString name = propertyName(control, dispatchId);
    if (name.isEmpty()) {
        setError(error, QStringLiteral("%1 has no dispatch number %2")
                            .arg(QLatin1String(control->metaObject()->className()))
                            .arg(dispatchId, 8, 16, QLatin1Char('0')));
        return false;
    }
    return setProperty(control, name, value, error);
}

QVariant ControlHost::property(const QWidget* control, const QString& name)
{
    const QMetaObject* mo = control->metaObject();
    const int index = learnt_->propertyIndex(mo, name);
    // An invalid QVariant when the class has no such property.
    return index < 0 ? QVariant() : mo->property(index).read(control);
}

QVariant ControlHost::property(const QWidget* control, quint32 dispatchId)
{
    const QString name = propertyName(control, dispatchId);
    return name.isEmpty() ? QVariant() : property(control, name);
}

bool saveControl(const QWidget* control, controls::PropertyBag& bag, QString* error)
{
    QVariantList list;
    // invokeMethod needs a non-const object; saving only reads state.
    if (const controls::HostedControl* h = hosted(const_cast<QWidget*>(control))) {
        list = h->saveState();
    } else if (!QMetaObject::invokeMethod(const_cast<QWidget*>(control), "saveState", Qt::DirectConnection,
                                          Q_RETURN_ARG(QVariantList, list))) {
        setError(error, QStringLiteral("%1 keeps no saved state")
                            .arg(QLatin1String(control->metaObject()->className())));
        return false;
    }
    // A list that does not form a PropertyBag is rejected, and bag is changed only on success.
    const auto saved = controls::PropertyBag::fromVariantList(list);
    if (!saved) {
        setError(error, QStringLiteral("%1 saved a malformed state")
                            .arg(QLatin1String(control->metaObject()->className())));
        return false;
    }
    bag = *saved;
    return true;
}

bool restoreControl(QWidget* control, const controls::PropertyBag& bag, QString* error)
{
    return restoreState(control, bag.toVariantList(), error);
}

void moveControl(QWidget* control, int left, int top, int width, int height)
{
    const QPoint oldPos = control->pos();
    const QSize oldSize = control->size();
    // Sets the new geometry; the old position and size are kept so the events sent below can
    // report them.
    control->setGeometry(left, top, width, height);
    // A hidden widget gets its move and resize only when shown; deliver them now.
    if (control->testAttribute(Qt::WA_PendingMoveEvent)) {
        control->setAttribute(Qt::WA_PendingMoveEvent, false);
        QMoveEvent e(control->pos(), oldPos);
        QCoreApplication::sendEvent(control, &e);
    }
    if (control->testAttribute(Qt::WA_PendingResizeEvent)) {
        control->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent e(control->size(), oldSize);
        QCoreApplication::sendEvent(control, &e);
    }
}

bool ControlHost::connectEvents(QWidget* control, const QStringList& events, QObject* context,
                                std::function<void(const ControlEvent&)> handler)
{
    const QMetaObject* mo = control->metaObject();
    std::vector<std::pair<QString, EventLink>> links;
    // Events without a usable signal are silently dropped; the call fails only when none remain.
    for (const QString& event : events) {
        const EventLink link = learnt_->eventLink(mo, event);
        if (link.slot != SinkSlot::None)
            links.emplace_back(event, link);
    }
    if (links.empty())
        return false;
    // The sink is parented to the context, or else to the control, so it is deleted with that
    // object.
    auto* sink = new EventSink(std::move(handler), context ? context : control);
    bool any = false;
    for (const auto& [event, link] : links) {
        // The signal's arguments were matched to the slot's when the link was found.
        if (QMetaObject::connect(control, link.signal, sink, sinkSlot(link.slot))) {
            sink->name(link.signal, event);
            any = true;
        }
    }
    // A sink that no signal reached is deleted right away and not left on its parent.
    if (!any)
        delete sink;
    return any;
}

// The pattern's state is captured once, here. Every failure is kept in error_, including one from
// saveControl, and is reported again by each copy.
ControlCopier::ControlCopier(ControlHost& host, const QWidget* pattern) : classId_(controlClassId(pattern))
{
    if (classId_.isEmpty()) {
        error_ = QStringLiteral("the pattern is not a display control");
        return;
    }
    create_ = host.learnt_->of(pattern->metaObject()).create;
    if (!create_) {
        error_ = QStringLiteral("class %1: the pattern was not made by the host").arg(classId_);
        return;
    }
    controls::PropertyBag bag;
    if (saveControl(pattern, bag, &error_))
        state_ = bag.toVariantList();
}

QWidget* ControlCopier::copy(QWidget* parent, QString* error) const
{
    if (!error_.isEmpty()) {
        setError(error, error_);
        return nullptr;
    }
    QWidget* widget = create_(parent);
    if (!widget) {
        setError(error, QStringLiteral("class %1: no instance was made").arg(classId_));
        return nullptr;
    }
    // A copy whose state cannot be restored is deleted, so the caller gets either a restored
    // widget or nullptr.
    if (!restoreState(widget, state_, error)) {
        delete widget;
        return nullptr;
    }
    return widget;
}

} // namespace tolmar

#include "control_host.moc"
