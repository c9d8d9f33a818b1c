/* Starts a program and prints the milliseconds from its start to the first
 * drawing into one of its windows, as the X server reports it (a Damage
 * event), then ends the program. Usage: first_paint PROGRAM [ARGS...]
 * Exit status 2 when nothing was drawn within 20 seconds. */

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double msSince(const struct timespec* t0)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - t0->tv_sec) * 1e3 + (double)(now.tv_nsec - t0->tv_nsec) / 1e6;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 1;
    }
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "first_paint: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        fprintf(stderr, "first_paint: the X server has no Damage extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));

    struct timespec t0;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        perror("first_paint: exec");
        _exit(127);
    }

    int status = 2;
    struct pollfd fd = { xcb_get_file_descriptor(c), POLLIN, 0 };
    while (msSince(&t0) < 20000) {
        xcb_generic_event_t* ev = xcb_poll_for_event(c);
        if (!ev) {
            if (xcb_connection_has_error(c))
                break;
            poll(&fd, 1, 50);
            continue;
        }
        const uint8_t type = ev->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            /* Watch every new top-level window for drawing. */
            const xcb_create_notify_event_t* created = (const xcb_create_notify_event_t*)ev;
            xcb_damage_create(c, xcb_generate_id(c), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(c);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            printf("%.2f\n", msSince(&t0));
            status = 0;
            free(ev);
            break;
        }
        free(ev);
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    xcb_disconnect(c);
    return status;
}
