// A co-op relay on the reference socket.io 0.9 server. It keeps no seats: anyone may join any room.
//
//     node relay.js PEM_FILE
//
// PEM_FILE holds the TLS key and certificate. The port is printed once it listens; it ends when its input does.
"use strict";

const pem = require("fs").readFileSync(process.argv[2]);
const server = require("https").createServer({ key: pem, cert: pem });
const io = require("socket.io").listen(server, { log: false, transports: ["websocket"] });

io.of("/mf").on("connection", (socket) => {
    const uid = Number(socket.handshake.query.id);
    let room = null;

    function leave() {
        if (room === null) return;
        socket.leave(room);
        io.of("/mf").in(room).emit("multiplayer:leave", uid);
        room = null;
    }

    socket.on("multiplayer:join", (name) => {
        leave();
        room = name;
        socket.join(room);
        socket.emit("multiplayer:join", "ok");
    });
    socket.on("multiplayer:broadcast", (text) => {
        if (room !== null) io.of("/mf").in(room).emit("multiplayer:broadcast", text);
    });
    socket.on("multiplayer:checkroom", () => socket.emit("multiplayer:checkroom"));
    socket.on("multiplayer:leave", leave);
    socket.on("disconnect", leave);

    // The tests' ways to make the server speak and hang up.
    socket.on("test:emit", (name, argument) => socket.emit(name, argument));
    socket.on("test:query", () => socket.emit("multiplayer:join", JSON.stringify(socket.handshake.query)));
    socket.on("test:kick", () => socket.disconnect());
});

server.listen(0, "127.0.0.1", () => console.log(server.address().port));
process.stdin.on("end", () => process.exit()).resume();
