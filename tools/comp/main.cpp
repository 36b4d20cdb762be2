// Setup-time check of the data-access components.
int main() { return 0; }
