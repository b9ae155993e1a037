// The process's answer to a file-size limit (ulimit -f): a write past it
// fails with EFBIG, which the writers report like any other failed write,
// instead of the signal that would end the process and lose unsaved work.
#pragma once

// Ignores SIGXFSZ; once, first thing in the main routine of the program
// and of every tool that writes files. Programs it starts inherit it.
void IgnoreFileSizeLimitSignal();
