#pragma once

#include <QString>
#include <stdexcept>

// A failure to be shown to the user; what() is the text of the message.
class KinetraError : public std::runtime_error
{
public:
    explicit KinetraError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};
