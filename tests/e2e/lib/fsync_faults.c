/* SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
 * SPDX-License-Identifier: GPL-3.0-or-later
 * Faults of the disk for the end-to-end tests, put before the C library
 * with LD_PRELOAD: ZV_FAULT_FOLDER_SYNC=1 makes every fsync of a folder fail
 * with EIO, as a failing disk does; ZV_FAULT_FSYNC_EINTR=1 has the first
 * fsync of each file cut short by a signal (EINTR) before it is done. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

static int (*real_fsync)(int);
static int interrupted[4096];

int fsync(int fd) {
  if (!real_fsync) real_fsync = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  struct stat st;
  const int isFolder = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  if (isFolder && getenv("ZV_FAULT_FOLDER_SYNC")) {
    errno = EIO;
    return -1;
  }
  if (!isFolder && getenv("ZV_FAULT_FSYNC_EINTR") && fd >= 0 && fd < 4096 && !interrupted[fd]) {
    interrupted[fd] = 1;
    errno = EINTR;
    return -1;
  }
  if (!isFolder && fd >= 0 && fd < 4096) interrupted[fd] = 0;
  return real_fsync(fd);
}
