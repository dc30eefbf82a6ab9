/*
 * Defines the session's logging category, enabled by default from warnings upward.
 */
#include "bridge/SessionLogging.h"

Q_LOGGING_CATEGORY(lcSession, "kettara.session", QtWarningMsg)
