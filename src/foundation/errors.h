#pragma once

#include <QString>
#include <stdexcept>

// Typed failures. Repositories throw them and never catch; providers turn them into error states.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    [[nodiscard]] const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};

// Stored data that breaks a rule (a constraint, a missing row, a code of the wrong length).
class DataError : public AppError {
public:
    using AppError::AppError;
};

// An operation called in a state that does not allow it.
class StateError : public AppError {
public:
    using AppError::AppError;
};

// Malformed stored text: JSON, enumeration names, encodings.
class FormatError : public AppError {
public:
    using AppError::AppError;
};

// A future that was canceled, or whose awaiting context went away before it finished.
class CanceledError : public AppError {
public:
    using AppError::AppError;
};
