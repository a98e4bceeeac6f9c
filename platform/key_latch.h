#pragma once
#include <QObject>

#include <map>

namespace tolmar {

// Key state across the whole application while it exists: for each watched key, whether it
// is down or was pressed since the last query. Keys go to whichever window of this program
// has the focus, also a disabled one's dialog; keys meant for other programs are not seen.
class KeyLatch : public QObject {
    Q_OBJECT

public:
    explicit KeyLatch(std::initializer_list<int> keys, QObject* parent = nullptr);
    ~KeyLatch() override;

    // True when the key is down or was pressed since the last query; clears the "pressed" part.
    bool query(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct State {
        bool down = false;
        bool pressed = false;
    };
    std::map<int, State> keys_;
};

} // namespace tolmar
