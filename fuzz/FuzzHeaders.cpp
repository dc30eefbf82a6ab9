// The program that the fuzz targets' precompiled headers are made for; it is built, never run.
int main()
{
    return 0;
}
