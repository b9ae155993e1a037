// The failure of a generation step, carrying the text shown to the user
// after "Error on generating the website - ".
#pragma once

#include <stdexcept>
#include <string>

class CGenerateError : public std::runtime_error
{
public:
    explicit CGenerateError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};
