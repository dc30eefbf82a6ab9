// The program that the test programs' precompiled headers are made for; it is built, never run.
int main()
{
    return 0;
}
