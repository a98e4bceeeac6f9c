/*
 * Sets an environment variable named TOLMAR_COM plus a number for as long as one object lives, and
 * on destruction puts back whatever was there before.
 */
#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace tolmar::test {

// Sets TOLMAR_COMn (the device serial port n stands for) while it exists.
class ComVariable {
public:
    ComVariable(int n, const QString& device) : name_(QStringLiteral("TOLMAR_COM%1").arg(n).toLatin1())
    {
        // Presence and value are kept apart, since qgetenv alone cannot tell an unset variable
        // from one set to nothing.
        had_ = qEnvironmentVariableIsSet(name_.constData());
        old_ = qgetenv(name_.constData());
        qputenv(name_.constData(), device.toLocal8Bit());
    }
    ~ComVariable()
    {
        if (had_)
            qputenv(name_.constData(), old_);
        else
            qunsetenv(name_.constData());
    }
    // Copying is forbidden so the earlier state is restored only once.
    ComVariable(const ComVariable&) = delete;
    ComVariable& operator=(const ComVariable&) = delete;

private:
    QByteArray name_;
    QByteArray old_;
    bool had_ = false;
};

} // namespace tolmar::test
