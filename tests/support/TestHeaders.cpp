// The program that the library tests' precompiled headers are made for; it is built, never run.
int main()
{
    return 0;
}
