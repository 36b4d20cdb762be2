#pragma once
// The run-time error of the platform layers: a number and a description, as
// the program's error traps expect them.
#include <QString>
#include <exception>

namespace platform {

class Errore : public std::exception {
public:
    Errore(long numero, QString descrizione)
        : numero_(numero), descrizione_(std::move(descrizione)), utf8_(descrizione_.toUtf8()) {}
    long Number() const noexcept { return numero_; }
    const QString& Description() const noexcept { return descrizione_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    long numero_;
    QString descrizione_;
    QByteArray utf8_;
};

} // namespace platform
