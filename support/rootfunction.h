#pragma once

// A function of one variable whose root findRootInBracket looks for; callers
// derive their problems from it.
class RootFunction
{
public:
    virtual ~RootFunction() = default;
    virtual double value(double x) const = 0;
};
