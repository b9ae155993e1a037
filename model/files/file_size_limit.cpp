/*
 * Switches the signal off with SIG_IGN, a setting that survives exec.
 */
#include "model/files/file_size_limit.h"

#include <csignal>

void IgnoreFileSizeLimitSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
