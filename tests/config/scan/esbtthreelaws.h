#pragma once

#include <QByteArray>

// An ESBT law file of three laws at -30, 0 and 30 degrees: the first fires
// elements 1 and 3 and receives on 2 and 4 (with delay offset 6), the second
// fires and receives on element 2, the third on element 3.
inline const QByteArray &esbtThreeLaws()
{
    static const QByteArray laws = "ESBT 5.2 3\n"
                                   "3; 0; 0; 0; 1; 0; -3000; 1; 2; 250; 0; 6; 0; 0; 0; 0\n"
                                   "1; 0; 10; 20; 0; 0\n"
                                   "2; 0; 65535; 65535; 0; 0\n"
                                   "3; 0; 12; 22; 0; 0\n"
                                   "1; 0; 0; 0; 1; 0; 0; 2; 2; 0; 0; 0; 0; 0; 0; 0\n"
                                   "1; 0; 5; 5; 0; 0\n"
                                   "1; 0; 0; 0; 1; 0; 3000; 3; 3; 0; 0; 0; 0; 0; 0; 0\n"
                                   "1; 0; 5; 5; 0; 0\n";
    return laws;
}
