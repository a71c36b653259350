// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the Wayland compositor for an activation token, as a launcher does
// before it starts a program, and prints it: the token the program finds in
// XDG_ACTIVATION_TOKEN. Built by the end-to-end tests that need one, with
// the client code wayland-scanner makes from the xdg-activation protocol.
#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

#include "xdg-activation-v1-client.h"

static struct xdg_activation_v1* activation;
static char token[1100];

static void announced(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version) {
  (void)data;
  (void)version;
  if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
    activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

static void withdrawn(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static void done(void* data, struct xdg_activation_token_v1* t, const char* given) {
  (void)data;
  (void)t;
  snprintf(token, sizeof token, "%s", given);
}

int main(int argc, char** argv) {
  static const struct wl_registry_listener registryListener = {announced, withdrawn};
  static const struct xdg_activation_token_v1_listener tokenListener = {done};
  struct wl_display* display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "activation_token: no Wayland display\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registryListener, NULL);
  wl_display_roundtrip(display);
  if (!activation) {
    fprintf(stderr, "activation_token: the compositor has no xdg_activation_v1\n");
    return 2;
  }
  struct xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
  xdg_activation_token_v1_add_listener(request, &tokenListener, NULL);
  if (argc > 1) xdg_activation_token_v1_set_app_id(request, argv[1]);
  xdg_activation_token_v1_commit(request);
  while (!token[0] && wl_display_dispatch(display) != -1) {
  }
  if (!token[0]) return 1;
  printf("%s\n", token);
  return 0;
}
