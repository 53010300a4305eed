/*
 * Lets the kernel choose a port by binding a socket to port 0 on the loopback, reads the number
 * back and closes the socket so that the caller can bind it.
 */
#include "FreePort.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zanderly {

int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(socket);
    // Tested after the close, so the throw leaves no socket open.
    if (!bound)
        throw std::runtime_error("No free port on the loopback");
    return ntohs(address.sin_port);
}

} // namespace zanderly
