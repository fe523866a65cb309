#pragma once
// Errors raised by the platform layer. The message loop (TApplication::Dispatch)
// catches them, shows the message in a box captioned with the application title,
// and the program goes on.

#include <exception>
#include <string_view>

#include "platform/Text.h"

class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : message_(std::move(message)) {}
    const AnsiString& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    AnsiString message_;
};

// "Cannot open file %s"
class EFOpenError : public Exception { using Exception::Exception; };
// "Cannot create file %s"
class EFCreateError : public Exception { using Exception::Exception; };
// "Stream write error"
class EWriteError : public Exception { using Exception::Exception; };
// "Unable to insert a line", "List index out of bounds"
class EStringListError : public Exception { using Exception::Exception; };
// "Unable to write to %s"
class EIniFileException : public Exception { using Exception::Exception; };
// "Text greater than 32K" and other refused operations
class EInvalidOperation : public Exception { using Exception::Exception; };
// Errors of the media player device
class EMCIDeviceError : public Exception { using Exception::Exception; };

// Replaces the first "%s" in fmt by arg.
AnsiString FormatS(std::string_view fmt, std::string_view arg);
