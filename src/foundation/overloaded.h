#pragma once

// Builds one visitor from several lambdas: std::visit(Overloaded{[](const A&) {…}, [](const B&) {…}}, v).
template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
