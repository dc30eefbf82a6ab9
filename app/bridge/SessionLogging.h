#pragma once
// The debug lines of a session's steps: which device became current, what the models made of it
// (currency rows, wallet loads, balance requests) and the inactivity lock's timer. Off unless
// asked for, as with QT_LOGGING_RULES="kettara.session.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSession)
