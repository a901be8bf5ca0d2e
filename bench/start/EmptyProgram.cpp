// Does nothing, linked with every library the app links: what starting any process
// with those libraries costs (the loader mapping and relocating them, their
// constructors), the floor under the app's own cold start.
int main() { return 0; }
